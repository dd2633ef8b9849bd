// The journal against the dumps of a long replay: every game a player played
// is in the journal with the cards, holds, row, win and double-ups the dumps
// showed, and the meters are the sums over those games, before and after old
// games are folded away.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/hand_class.h"
#include "journal/fold.h"
#include "journal/game_totals.h"
#include "journal/journal_file.h"
#include "journal/meters.h"
#include "journal/recall.h"
#include "journal/schema.h"
#include "journal_player.h"
#include "replay_script.h"
#include "sequencer/bonus.h"

namespace quibo::testing {
namespace {

HandCards CardsIn(const nlohmann::json& state) {
    HandCards cards{};
    for (int p = 1; p <= 5; ++p)
        cards[p - 1] = state["card" + std::to_string(p)].get<Whole>();
    return cards;
}

HoldMarks MarksIn(const nlohmann::json& state, bool (*held)(int flag)) {
    HoldMarks marks = 0;
    for (int p = 1; p <= 5; ++p)
        if (held(state["holdFlag" + std::to_string(p)].get<int>())) marks |= 1 << (p - 1);
    return marks;
}

// What the dumps say of each game, worked out from the pay table and the
// bonus rule, never from the journal's own watcher.
std::vector<GameRecord> GamesInDumps(const PlayedScript& played, const ReplayResult& replay) {
    std::vector<GameRecord> games;
    for (const PlayedGame& p : played.games) {
        GameRecord g;
        const nlohmann::json& drawn = replay.State(p.drawn);
        g.stake = p.stake;
        g.creditBefore = replay.State(p.beforeStake)["credit"].get<Money>();
        g.dealt = CardsIn(replay.State(p.dealt));
        // Only a flag of exactly 1 in the dealt dump counts as a suggestion, while any nonzero
        // flag before the draw counts as a hold.
        g.suggested = MarksIn(replay.State(p.dealt), [](int flag) { return flag == 1; });
        g.held = MarksIn(replay.State(p.beforeDraw), [](int flag) { return flag != 0; });
        g.final = CardsIn(drawn);
        g.handClass = drawn["handClass"].get<Whole>();
        // The win is the stake times the multiplier of the row for the final class; for example, a
        // stake of 10 on a row paying 2 wins 20.
        g.win = p.stake * kPayTable[PayRowOfClass(g.handClass)].multiplier;
        // Only an eights-full hand earns a bonus, and its size comes from the stake.
        g.bonus = g.handClass == kEightsFull ? BonusForStake(p.stake) : 0;
        for (const PlayedGame::Gamble& gamble : p.gambles) {
            const nlohmann::json& guessed = replay.State(gamble.guessed);
            DoubleUpRecord d;
            d.key = gamble.key;
            d.guess = gamble.big ? "big" : "small";
            d.card = guessed["doubleUpCard"].get<Whole>();
            d.stakeAfter = guessed["stake"].get<Money>();
            // A double-up is lost when it leaves a stake of 0.
            d.outcome = d.stakeAfter == 0 ? "lost" : "won";
            // The risk is the stake at the moment the double-up was armed, before the guess.
            d.risk = replay.State(gamble.armed)["stake"].get<Money>();
            g.doubleUps.push_back(d);
        }
        g.creditAfter = replay.State(p.after)["credit"].get<Money>();
        // Collected is what came back on top of the credit left after staking; for example, 1000
        // before, 10 staked and 1030 after gives 40.
        g.collected = g.creditAfter - (g.creditBefore - g.stake);
        games.push_back(g);
    }
    return games;
}

Meters SumsOf(const std::vector<GameRecord>& games) {
    Meters m;
    for (const GameRecord& g : games) {
        m.games += 1;
        m.staked += g.stake;
        m.won += g.win;
        m.collected += g.collected;
        m.bonuses += g.bonus;
        m.bonusHits += g.bonus > 0;
        // Every game adds to the row of its class, but only a winning class adds 1, so the no-win
        // row stays at zero.
        m.rowWins[static_cast<std::size_t>(PayRowOfClass(g.handClass))] += g.handClass != kNoWin;
        for (const DoubleUpRecord& d : g.doubleUps) {
            bool won = d.outcome == "won";
            (won ? m.doubleUpsWon : m.doubleUpsLost) += 1;
            (won ? m.doubleUpWonAmount : m.doubleUpLostAmount) += d.risk;
        }
    }
    return m;
}

// The meters that games add up to, leaving out pools, runs and top-ups.
Meters GameTotalsOf(const Meters& m) {
    Meters totals;
    // Only the meters named in the totals list are copied; every other meter keeps its default.
    for (const GameTotal& total : kGameTotalColumns)
        MeterOf(totals, total) = MeterOf(m, total);
    // Cleared after the copy, whatever the list held, since SumsOf never sets them.
    totals.nPoolPaid = totals.wPoolPaid = totals.nPoolHits = totals.wPoolHits = 0;
    return totals;
}

class JournalGames : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Seed and game count are fixed, so the same 150 games are replayed once for the whole
        // suite, not once for each test.
        played_ = new PlayedScript(PlayGames(20261213, 150));
        folder_ = new TempFolder;
        replay_ = new ReplayResult(RunScript(played_->script, folder_->path, true));
    }
    static void TearDownTestSuite() {
        // Freed in the reverse of the order they were made.
        delete replay_;
        delete folder_;
        delete played_;
    }

    static PlayedScript* played_;
    static TempFolder* folder_;
    static ReplayResult* replay_;
};

PlayedScript* JournalGames::played_ = nullptr;
TempFolder* JournalGames::folder_ = nullptr;
ReplayResult* JournalGames::replay_ = nullptr;

TEST_F(JournalGames, EachGameIsTheGameTheDumpsShow) {
    ASSERT_EQ(replay_->code, 0) << replay_->errors;
    std::vector<GameRecord> expected = GamesInDumps(*played_, *replay_);
    // The player may run out of credit before the end of the script, but fewer than 100 games
    // would prove too little.
    ASSERT_GE(expected.size(), 100u) << "the player ran out of credit too soon";
    Database db(JournalPath(folder_->path));
    // The limit is far above the count of games, so every game is read.
    std::vector<GameRecord> journal = ReadRecentGames(db, 1'000'000);
    // The journal gives the newest game first; reversed, the list lines up with the dumps in the
    // order played.
    std::reverse(journal.begin(), journal.end());
    ASSERT_EQ(journal.size(), expected.size());
    int gambles = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const GameRecord& e = expected[i];
        const GameRecord& j = journal[i];
        SCOPED_TRACE("game " + std::to_string(i + 1));
        EXPECT_EQ(j.stake, e.stake);
        EXPECT_EQ(j.creditBefore, e.creditBefore);
        EXPECT_EQ(j.dealt, e.dealt);
        EXPECT_EQ(j.suggested, e.suggested);
        EXPECT_EQ(j.held, e.held);
        EXPECT_EQ(j.final, e.final);
        EXPECT_EQ(j.handClass, e.handClass);
        EXPECT_EQ(j.win, e.win);
        EXPECT_EQ(j.bonus, e.bonus);
        EXPECT_EQ(j.doubleUps, e.doubleUps);
        EXPECT_EQ(j.collected, e.collected);
        EXPECT_EQ(j.creditAfter, e.creditAfter);
        EXPECT_TRUE(j.complete);
        gambles += static_cast<int>(e.doubleUps.size());
    }
    // With too few double-ups, the comparison of double-ups above would show little.
    EXPECT_GT(gambles, 20) << "too few double-ups to show anything";
}

TEST_F(JournalGames, MetersAreTheSumsOverTheDumpsAndSurviveTheFold) {
    const Meters sums = SumsOf(GamesInDumps(*played_, *replay_));
    TempFolder copy;
    // The fold works on a copy, so the shared journal stays whole for the other test.
    std::filesystem::copy_file(JournalPath(folder_->path), JournalPath(copy.path));
    Database db(JournalPath(copy.path));
    const Meters before = ReadMeters(db);
    EXPECT_EQ(GameTotalsOf(before), sums);
    EXPECT_EQ(before.runs, 1);
    // The folds run one after another on the same copy: first down to 100 games, then 7, then 1.
    for (std::int64_t kept : {100, 7, 1}) {
        SCOPED_TRACE("keeping " + std::to_string(kept));
        // Read before folding, so the games kept can be compared with what was there before.
        std::vector<GameRecord> newest = ReadRecentGames(db, kept);
        {
            Transaction fold(db);
            FoldOldGames(db, newest.front().id, kept);
            fold.Commit();
        }
        Meters after = ReadMeters(db);
        // Every game but the kept ones is folded; for example, with 140 games, keeping 100 folds
        // 40.
        EXPECT_EQ(after.gamesFolded, sums.games - kept);
        // With the folded count set back, every other meter must come out unchanged by the fold.
        after.gamesFolded = before.gamesFolded;
        EXPECT_EQ(after, before);
        EXPECT_EQ(ReadRecentGames(db, 1'000'000), newest) << "the newest games must stay whole";
    }
}

// The migrations made the folded table and the fold and the meters name its
// columns from a list of their own: both must hold the same totals, or a
// total would be summed and never kept, or kept and never read.
TEST(FoldedTable, HoldsExactlyTheGameTotals) {
    Database db = Database::InMemory();
    MigrateJournal(db);
    // cid gives the columns in the order the table was made, so the order of the list must match
    // too.
    Statement columns(db, "SELECT name FROM pragma_table_info('folded') ORDER BY cid");
    std::vector<std::string> made;
    while (columns.Step())
        made.push_back(columns.Text(0));
    // The table's first column is id; the totals follow in list order.
    std::vector<std::string> listed = {"id"};
    for (const GameTotal& total : kGameTotalColumns)
        listed.emplace_back(total.column);
    EXPECT_EQ(made, listed);
}

}  // namespace
}  // namespace quibo::testing
