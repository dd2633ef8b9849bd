// The trainer's judged hands in the journal: an older journal gains their
// table and keeps its games, each is linked to its game however the writes
// of a run were merged, the file stays bounded without the all-time grade
// moving, and a mistake comes back as it was written.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "journal/fold.h"
#include "journal/grade_totals.h"
#include "journal/judged_hands.h"
#include "journal/meters.h"
#include "journal/recall.h"
#include "journal/schema.h"
#include "journal/schema_check.h"
#include "judged_journal.h"

namespace quibo::testing {
namespace {

GameRecord AGame(Money stake) {
    GameRecord g;
    g.stake = stake;
    g.creditBefore = 1000;
    g.dealt = {1, 14, 31, 48, 15};
    g.held = 0b00011;
    g.final = {1, 14, 2, 3, 4};
    g.handClass = 2;
    g.win = stake;
    g.collected = stake;
    g.creditAfter = 1000;
    return g;
}

// Written as a journal of that version was: its tables alone, one of its
// three games already folded into the totals.
TEST(JudgedHandsMigration, AJournalOfThePreviousVersionKeepsItsGamesAndGainsTheTable) {
    TempFolder folder;
    {
        Database db(JournalPath(folder.path));
        MigrateJournal(db, 2);
        db.Execute(
            "INSERT INTO runs (started, played) VALUES (0, 60000);"
            "UPDATE folded SET games = 1, staked = 5, won = 5, collected = 5 WHERE id = 1;");
        for (Money stake : {10, 15}) {
            Statement game(db,
                           "INSERT INTO games (run_id, time, stake, credit_before, dealt, "
                           "suggested, held, final, hand_class, win, bonus, n_pool_award, "
                           "w_pool_award, collected, credit_after, w_pool_after, history_after, "
                           "complete) VALUES (1, 0, ?1, 1000, '1 14 31 48 15', '00000', "
                           "'11000', '1 14 2 3 4', 2, ?1, 0, 0, 0, ?1, 1000, 0, "
                           "'0 0 0 0 0 0 0', 1)");
            game.Bind(1, stake).Run();
        }
    }
    JournalOpening opening = OpenJournalFile(folder.path);
    ASSERT_TRUE(opening.db.IsOpen())
        << EnglishText(opening.notice.value_or(LetteredMessage{"", {}}));
    Database& db = opening.db;
    EXPECT_EQ(JournalVersion(db), LatestJournalVersion());
    EXPECT_TRUE(HasTablesOfVersion(db, LatestJournalVersion()));
    const std::vector<GameRecord> games = ReadRecentGames(db);
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].stake, 15);
    EXPECT_EQ(games[1].final, AGame(10).final);
    const Meters meters = ReadMeters(db);
    EXPECT_EQ(meters.games, 3);
    EXPECT_EQ(meters.gamesFolded, 1) << "the fold of the older version is kept";
    EXPECT_EQ(meters.staked, 30);
    EXPECT_EQ(meters.rowWins[2], 2) << "the folded game is in no row";
    EXPECT_EQ(meters.grade, GradeTotals{}) << "an older journal reads with no grade";
    EXPECT_TRUE(ReadCostliestMistakes(db, 10).empty());

    const std::int64_t run = InsertRun(db, 0, Checkpoint{}, "none");
    StepWrite judged;
    judged.judged.push_back({Judged(1, 4, 10), 1});
    WriteStep(db, run, judged, 0);
    EXPECT_EQ(ReadMeters(db).grade.handsJudged, 1);
    EXPECT_EQ(ReadCostliestMistakes(db, 10).size(), 1u);
}

// A run's writes as the window hands them over, one step a word: `J2` the
// verdict on the run's second judged hand, `G2` a game over whose journal
// saw that verdict, `G-` one whose it did not; `+` joins what the writer
// merged into one write (a sync still under way when the next came).
struct LinkCase {
    const char* name;
    const char* writes;
    std::int64_t gamesKept;
    std::vector<std::int64_t> gameOfHand;  // by the run's count of judged hands; 0 for none
};

void PrintTo(const LinkCase& c, std::ostream* out) {
    *out << c.name;
}

const LinkCase kLinkCases[] = {
    {"the verdict written before its game", "J1 G1", kGamesKept, {1}},
    {"the verdict and its game in one write", "J1+G1", kGamesKept, {1}},
    {"a game and the next hand's verdict in one write", "J1 G1+J2 G2", kGamesKept, {1, 2}},
    {"a verdict on a game the journal could not tell", "J1 G- J2 G2", kGamesKept, {0, 2}},
    {"a game folded away", "J1 G1 J2 G2 G-", 2, {0, 2}},
};

class JudgedHandLink : public ::testing::TestWithParam<LinkCase> {};

TEST_P(JudgedHandLink, EachHandIsLinkedToTheGameItBelongsTo) {
    const LinkCase& c = GetParam();
    JudgedJournal journal;
    std::istringstream writes(c.writes);
    for (std::string write; writes >> write;) {
        StepWrite step;
        std::istringstream items(write);
        for (std::string item; std::getline(items, item, '+');) {
            const std::string seq = item.substr(1);
            if (item[0] == 'J') step.judged.push_back({Judged(1, 8, 5), std::stoll(seq)});
            if (item[0] == 'G')
                step.games.push_back(
                    {AGame(5), {}, seq == "-" ? std::nullopt : std::optional(std::stoll(seq))});
        }
        WriteStep(journal.db, journal.runId, step, 0, c.gamesKept);
    }
    Statement linked(journal.db, "SELECT coalesce(game_id, 0) FROM judged_hands ORDER BY seq");
    std::vector<std::int64_t> games;
    while (linked.Step())
        games.push_back(linked.Integer(0));
    EXPECT_EQ(games, c.gameOfHand);
}

INSTANTIATE_TEST_SUITE_P(Cases, JudgedHandLink, ::testing::ValuesIn(kLinkCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// Twelve judged hands at several stakes, mistakes minor and major among them.
std::vector<JudgedHand> TwelveHands() {
    std::vector<JudgedHand> hands;
    const int stakes[] = {1, 5, 10, 150};
    for (int i = 0; i < 12; ++i)
        hands.push_back(Judged(i % 3, 7 + i, stakes[i % 4], i % 3 == 2));
    return hands;
}

GradeTotals SumsOf(const std::vector<JudgedHand>& hands) {
    GradeTotals sums;
    for (const JudgedHand& h : hands) {
        sums.handsJudged += 1;
        sums.mistakes += h.mistake;
        sums.majorMistakes += h.major;
        sums.bestInCredits += h.bestInCredits;
        sums.keptInCredits += h.keptInCredits;
        sums.costInCredits += h.costInCredits;
    }
    return sums;
}

void ExpectSameGrade(const GradeTotals& found, const GradeTotals& expected) {
    EXPECT_EQ(found.handsJudged, expected.handsJudged);
    EXPECT_EQ(found.mistakes, expected.mistakes);
    EXPECT_EQ(found.majorMistakes, expected.majorMistakes);
    EXPECT_NEAR(found.bestInCredits, expected.bestInCredits, 1e-9);
    EXPECT_NEAR(found.keptInCredits, expected.keptInCredits, 1e-9);
    EXPECT_NEAR(found.costInCredits, expected.costInCredits, 1e-9);
}

std::int64_t HandsKept(Database& db) {
    Statement count(db, "SELECT count(*) FROM judged_hands");
    count.Step();
    return count.Integer(0);
}

TEST(JudgedHandsFold, TheAllTimeGradeSurvivesTheFoldOfOlderHands) {
    const std::vector<JudgedHand> hands = TwelveHands();
    const GradeTotals sums = SumsOf(hands);
    ASSERT_GT(sums.majorMistakes, 0);
    ASSERT_GT(sums.mistakes, sums.majorMistakes);
    JudgedJournal journal;
    journal.Write(hands);
    ExpectSameGrade(ReadMeters(journal.db).grade, sums);
    const std::vector<JudgedHand> mistakes = ReadCostliestMistakes(journal.db, 100);
    for (std::int64_t kept : {7, 3, 1}) {
        SCOPED_TRACE("keeping " + std::to_string(kept));
        {
            Transaction fold(journal.db);
            FoldOldJudgedHands(journal.db, static_cast<std::int64_t>(hands.size()), kept);
            fold.Commit();
        }
        EXPECT_EQ(HandsKept(journal.db), kept);
        ExpectSameGrade(ReadMeters(journal.db).grade, sums);
        for (const JudgedHand& h : ReadCostliestMistakes(journal.db, 100))
            EXPECT_GT(h.id, static_cast<std::int64_t>(hands.size()) - kept) << "an older hand kept";
    }
}

TEST(JudgedHandsFold, TheRunsWritesKeepAsManyHandsAsGames) {
    const std::vector<JudgedHand> hands = TwelveHands();
    JudgedJournal journal;
    journal.Write(hands, 5);
    EXPECT_EQ(HandsKept(journal.db), 5);
    ExpectSameGrade(ReadMeters(journal.db).grade, SumsOf(hands));
}

// What the costliest mistakes' reader gives back is what was written; their
// order is the mistakes command's (judged_cli_test.cpp).
TEST(JudgedHandsCostliest, ComeBackAsTheyWereWritten) {
    JudgedJournal journal;
    JudgedHand hand = Judged(3, 7, 15, true);
    hand.time = 1'700'000'000'000;
    hand.suggested = 0b10011;
    journal.Write({hand});
    const std::vector<JudgedHand> read = ReadCostliestMistakes(journal.db, 1);
    ASSERT_EQ(read.size(), 1u);
    hand.id = read[0].id;
    EXPECT_EQ(read[0], hand);
}

}  // namespace
}  // namespace quibo::testing
