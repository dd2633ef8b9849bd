// A crash at every moment of a game, replayed with quibo-cli replay
// --journal: the start after it brings a hand in play back exactly as it
// stood, and between hands restores the quit value of the last step (the
// credit with the money on the table), each counted once.
#include <gtest/gtest.h>

#include "card_names.h"
#include "core/game_state.h"
#include "journal/journal_file.h"
#include "journal/recall.h"
#include "journal/schema.h"
#include "replay_script.h"

namespace quibo::testing {
namespace {

// Aces full drawn: a win of 100 at a credit of 990.
std::string DrawAcesFull() {
    return LotFractions({20, 20, 20}) + CardFractions({AD, KS, KC}) + "key ENTER\n";
}

std::string WinWaiting() {
    return DealAcesAtTen() + DrawAcesFull() + "tick 30\ntick 60\n";
}

// Big won on each card; key 5 stakes the win again, key 3 risks it.
std::string Guess(int key, int card) {
    return "key " + std::to_string(key) + "\n" + CardFractions({card}) + "key SPACE\n";
}

// Four won guesses (400 to the N pool each) take the 100 to 3200.
std::string ThreeThousandTwoHundred() {
    return WinWaiting() + Guess(5, KS) + Guess(5, QS) + Guess(3, JS);
}

// The five fields a hand is made of, and the money.
nlohmann::json HandOf(const nlohmann::json& state) {
    nlohmann::json hand;
    for (const char* field :
         {"credit", "stake", "handPhase", "card1", "card2", "card3", "card4", "card5", "holdFlag1",
          "holdFlag2", "holdFlag3", "holdFlag4", "holdFlag5"})
        hand[field] = state[field];
    return hand;
}

Money QuitValueOf(const nlohmann::json& s) {
    return s["credit"].get<Money>() + s["stake"].get<Money>() +
           (s["bonusActive"] == 1 ? s["bonusAmount"].get<Money>() : 0) +
           (s["nPoolPaying"] == 1 ? s["nPoolPayout"].get<Money>() : 0);
}

std::vector<std::string> Messages(const ReplayResult& r) {
    std::vector<std::string> texts;
    for (const auto& line : r.lines)
        if (line.contains("message")) texts.push_back(line["message"]["text"]);
    return texts;
}

struct CrashCase {
    const char* name;
    std::string before;  // played up to the crash, which follows a dump
    bool handBack;       // else the money of the last step is restored
    // The dump before the crash and the one after the start are the same
    // machine: the crash came right after a step that was recorded.
    bool exact;
};

void PrintTo(const CrashCase& c, std::ostream* out) {
    *out << c.name;
}

const CrashCase kCrashCases[] = {
    {"staking", "clock 1000\nstart\nkey SPACE\nkey SPACE\nkey SPACE\n", false, false},
    {"dealing, the cards sliding in", DealAcesAtTen() + "tick 8\n", true, false},
    {"holding, a hold just released", DealAcesAtTen() + "key 1\n", true, true},
    {"drawing, the drawn cards sliding in", DealAcesAtTen() + DrawAcesFull() + "tick 3\n", true,
     false},
    {"after a win, in its pause", DealAcesAtTen() + DrawAcesFull() + "tick 30\n", false, false},
    {"armed in the double-up", WinWaiting() + "key 3\n", false, false},
    {"between two guesses", WinWaiting() + Guess(5, KS), false, false},
    {"during a count", WinWaiting() + "key BACKSPACE\ntick 20\n", false, false},
    {"during an N pool award",
     ThreeThousandTwoHundred() + Guess(3, S10) + "key BACKSPACE\ntick 120\n", false, false},
    {"during a W pool award", ThreeThousandTwoHundred() + Guess(3, S2) + "tick 120\n", false,
     false},
};

class JournalCrash : public ::testing::TestWithParam<CrashCase> {};

TEST_P(JournalCrash, TheNextStartGivesBackExactlyWhatWasThere) {
    const CrashCase& c = GetParam();
    TempFolder folder;
    ReplayResult r =
        RunScript(c.before + "dump\ncrash\nanswer yes\nstart\ndump\n", folder.path, true);
    ASSERT_EQ(r.code, 0) << r.errors;
    const nlohmann::json& before = r.State(0);
    const nlohmann::json& after = r.State(1);
    const std::vector<std::string> messages = Messages(r);
    if (c.handBack) {
        ASSERT_EQ(messages.size(), 1u) << "no resume question while a hand comes back";
        EXPECT_NE(messages[0].find("has come back"), std::string::npos) << messages[0];
        EXPECT_EQ(HandOf(after), HandOf(before));
    } else {
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_NE(messages[0].find("has been restored"), std::string::npos) << messages[0];
        EXPECT_EQ(messages[1], "C o n t i n u e  -  P l a y i n g ?");
        EXPECT_EQ(after["stake"], 0);
        // A W pool being paid keeps its rest in the pool, as at any quit,
        // from the step that began its payout: the sum is the same.
        EXPECT_EQ(after["credit"].get<Money>() + after["wPool"].get<Money>(),
                  QuitValueOf(before) + before["wPool"].get<Money>());
        if (before["wPoolPaying"] == 0) {
            EXPECT_EQ(after["credit"], QuitValueOf(before));
        }
    }
    if (c.exact) {
        EXPECT_EQ(r.Dumps(1), r.Dumps(0));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, JournalCrash, ::testing::ValuesIn(kCrashCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// The hand brought back plays on to the same end as a hand never cut: the
// draw's cards, the settlement, the collect and one game in the journal.
TEST(JournalCrash, AHandBroughtBackEndsAsIfNothingHappened) {
    const std::string draw = DrawAcesFull() + "tick 30\ntick 60\nkey BACKSPACE\ntick 400\ndump\n";
    TempFolder whole, crashed;
    ReplayResult straight = RunScript(DealAcesAtTen() + draw, whole.path, true);
    ReplayResult resumed =
        RunScript(DealAcesAtTen() + "crash\nstart\ncrash\nstart\n" + draw, crashed.path, true);
    ASSERT_EQ(straight.code, 0) << straight.errors;
    ASSERT_EQ(resumed.code, 0) << resumed.errors;
    EXPECT_EQ(resumed.State()["credit"], 1090);
    EXPECT_EQ(HandOf(resumed.State()), HandOf(straight.State()));
    EXPECT_EQ(Messages(resumed).size(), 2u) << "two crashes in a row, the hand back each time";
    Database db(JournalPath(crashed.path));
    std::vector<GameRecord> games = ReadRecentGames(db);
    ASSERT_EQ(games.size(), 1u) << "a resumed game is one game";
    EXPECT_TRUE(games[0].complete && games[0].resumed);
    EXPECT_EQ(games[0].final, (HandCards{AS, AC, AD, KS, KC}));
}

// A game the crash cut short is kept with the cards it really had.
TEST(JournalCrash, AGameCutShortKeepsItsRealCards) {
    TempFolder folder;
    ReplayResult r = RunScript(WinWaiting() + "key BACKSPACE\ntick 5\ncrash\nanswer yes\nstart\n",
                               folder.path, true);
    ASSERT_EQ(r.code, 0) << r.errors;
    Database db(JournalPath(folder.path));
    std::vector<GameRecord> games = ReadRecentGames(db);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_FALSE(games[0].complete);
    EXPECT_TRUE(games[0].drawn);
    EXPECT_EQ(games[0].final, (HandCards{AS, AC, AD, KS, KC}));
    EXPECT_EQ(games[0].creditAfter, 1090) << "its win went to the credit, as a quit's would";
}

// Journals kept before the hand's final cards were known kept five jokers
// for a hand cut short before its draw: brought up to date, it has none.
TEST(JournalCrash, AnOlderJournalsCutShortHandsLoseTheirJokers) {
    TempFolder folder;
    {
        Database db(JournalPath(folder.path));
        MigrateJournal(db, 1);
        db.Execute(
            "INSERT INTO runs (started) VALUES (0);"
            "INSERT INTO games (run_id, time, stake, credit_before, dealt, suggested, held, final, "
            "hand_class, win, bonus, n_pool_award, w_pool_award, collected, credit_after, "
            "w_pool_after, history_after, complete) VALUES (1, 0, 5, 100, '1 14 31 48 15', "
            "'11000', '00000', '0 0 0 0 0', 0, 0, 0, 0, 0, 5, 100, 0, '0 0 0 0 0 0 0', 0)");
    }
    JournalOpening opening = OpenJournalFile(folder.path);
    ASSERT_TRUE(opening.db.IsOpen())
        << EnglishText(opening.notice.value_or(LetteredMessage{"", {}}));
    std::vector<GameRecord> games = ReadRecentGames(opening.db);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_FALSE(games[0].drawn);
}

// "No" to the question after a crash starts afresh, as at any start, and
// leaves the restored save on disk for a later start.
TEST(JournalCrash, NoToTheQuestionLeavesTheRestoredSave) {
    TempFolder folder;
    ReplayResult no =
        RunScript(WinWaiting() + "crash\nanswer no\nstart\ndump\n", folder.path, true);
    ASSERT_EQ(no.code, 0) << no.errors;
    EXPECT_EQ(no.State()["credit"], 1000);
    ReplayResult save = RunScript("answer yes\nstart\ndump\n", folder.path);
    EXPECT_EQ(save.State()["credit"], 1090);
}

}  // namespace
}  // namespace quibo::testing
