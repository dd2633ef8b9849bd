// The statistics page's figures: the games as the journal gives them back,
// how often each class came against the exact share with its 95% range, and
// the return so far against the expected one with its 95% band.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "journal/journal_store.h"
#include "journal/play_statistics.h"
#include "journal/played_games.h"
#include "journal/schema.h"

namespace quibo {
namespace {

// Game builds a GameRecord from only the fields the journal reads back here. Every other field
// keeps its default.
GameRecord Game(Money stake, Whole handClass, Money win, Money bonus, Money creditAfter,
                bool complete, bool drawn) {
    GameRecord g;
    g.stake = stake;
    g.handClass = handClass;
    g.win = win;
    g.bonus = bonus;
    g.creditAfter = creditAfter;
    g.complete = complete;
    g.drawn = drawn;
    return g;
}

// The four games are written as one step of a run in a freshly migrated in-memory journal. Reading
// them back keeps the order. paid is win plus bonus, so 200 + 888 = 1088, and playedOut follows
// complete whatever drawn says. The cut-short flush still reports its 35.
TEST(PlayedGames, OldestFirstWithTheBonusPaidAndTheCutShortMarked) {
    Database db = Database::InMemory();
    MigrateJournal(db);
    const std::int64_t run = InsertRun(db, 0, Checkpoint{}, "none");
    StepWrite step;
    for (const GameRecord& g : {
             Game(10, kTwoPairs, 20, 0, 1010, true, true),
             Game(20, kEightsFull, 200, 888, 2078, true, true),
             Game(5, kNoWin, 0, 0, 2078, false, false),  // cut short before the draw
             Game(5, kFlush, 35, 0, 2108, false, true),  // cut short in the double-up
         })
        step.games.push_back({g, {}, std::nullopt});
    WriteStep(db, run, step, 0);

    const std::vector<PlayedGame> games = ReadPlayedGames(db);
    ASSERT_EQ(games.size(), 4u);
    const PlayedGame expected[] = {
        {10, kTwoPairs, 20, 1010, true},
        {20, kEightsFull, 1088, 2078, true},
        {5, kNoWin, 0, 2078, false},
        {5, kFlush, 35, 2108, false},
    };
    for (std::size_t i = 0; i < games.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(games[i].stake, expected[i].stake);
        EXPECT_EQ(games[i].handClass, expected[i].handClass);
        EXPECT_EQ(games[i].paid, expected[i].paid);
        EXPECT_EQ(games[i].creditAfter, expected[i].creditAfter);
        EXPECT_EQ(games[i].playedOut, expected[i].playedOut);
    }
}

// n hands of class 0 and m of class 1, all played out at stake 1.
std::vector<PlayedGame> Hands(int noWins, int sevens) {
    // Each hand is staked at 1. No-wins pay 0 and sevens pay 1, and creditAfter is 0 because
    // counting never reads it.
    std::vector<PlayedGame> games(noWins, PlayedGame{1, kNoWin, 0, 0, true});
    games.insert(games.end(), sevens, PlayedGame{1, kSevensOrBetter, 1, 0, true});
    return games;
}

// Each case gives the class to look at, the hands counted for it, the observed share, and the low
// and high ends of its range.
struct ClassCase {
    const char* shows;
    std::vector<PlayedGame> games;
    Whole handClass;
    std::int64_t hands;
    double share, low, high;
};

// Only four classes get a probability, and all others stay 0. Traced with 100 hands: 0.5 ±
// 1.96·√(0.25/100) = 0.402 to 0.598, and 40/100 falls below it. For 0.001 the low end would be
// negative, so it is held at 0, and p = 1 leaves no spread.
TEST(PlayStatistics, EachClassAgainstItsExactShareAndRange) {
    ClassProbabilities p{};
    p[kNoWin] = 0.5;
    p[kSevensOrBetter] = 0.3;
    p[kFourOfAKind] = 0.001;
    p[kFiveJokers] = 1;
    std::vector<PlayedGame> withCutShort = Hands(40, 60);
    withCutShort.push_back({5, kSevensOrBetter, 5, 0, false});
    const ClassCase cases[] = {
        {"before any hand every share is possible", {}, kNoWin, 0, 0, 0, 1},
        {"a common class: 0.5 ± 1.96·0.05", Hands(40, 60), kNoWin, 40, 0.4, 0.402, 0.598},
        {"a share above its range", Hands(40, 60), kSevensOrBetter, 60, 0.6,
         0.3 - 1.96 * std::sqrt(0.21 / 100), 0.3 + 1.96 * std::sqrt(0.21 / 100)},
        {"a rare class: the range held at 0", Hands(40, 60), kFourOfAKind, 0, 0, 0,
         0.001 + 1.96 * std::sqrt(0.000999 / 100)},
        {"a certain class: no range at all", Hands(40, 60), kFiveJokers, 0, 0, 1, 1},
        {"a game cut short counts for nothing", withCutShort, kSevensOrBetter, 60, 0.6,
         0.3 - 1.96 * std::sqrt(0.21 / 100), 0.3 + 1.96 * std::sqrt(0.21 / 100)},
    };
    for (const ClassCase& c : cases) {
        SCOPED_TRACE(c.shows);
        // CountClasses returns one count per class, indexed by the class value.
        const ClassCount count = CountClasses(c.games, p)[static_cast<std::size_t>(c.handClass)];
        EXPECT_EQ(count.hands, c.hands);
        EXPECT_DOUBLE_EQ(count.expectedShare, p[static_cast<std::size_t>(c.handClass)]);
        EXPECT_NEAR(count.share, c.share, 1e-12);
        EXPECT_NEAR(count.lowShare, c.low, 1e-12);
        EXPECT_NEAR(count.highShare, c.high, 1e-12);
    }
}

struct ReturnCase {
    const char* shows;
    double expected;
    std::vector<PlayedGame> games;
    std::vector<ReturnPoint> course;
};

// ReturnCourse is given σ = 2 per unit staked. Each played-out game adds a point: total paid over
// total staked, with the band expected ± w·√(Σstake²)/Σstake. For stakes 1 and 3 that is √10/4.
// Four games paying 7 over 4 staked give 1.75 with w/2. A cut-short game is skipped outright, and
// with expected 1 the low end 1 − 3.92 is held at 0.
TEST(PlayStatistics, TheReturnSoFarAgainstItsExpectedBand) {
    // σ 2: one unit staked spreads 3.92 either side of the expected return.
    const double w = 1.96 * 2;
    const ReturnCase cases[] = {
        {"no game, no point", 10, {}, {}},
        {"one unit paid twice over", 10, {{1, kTwoPairs, 2, 0, true}}, {{2, 10 - w, 10 + w}}},
        {"equal stakes narrow the band as 1/√n",
         10,
         {{1, kNoWin, 0, 0, true},
          {1, kNoWin, 0, 0, true},
          {1, kNoWin, 0, 0, true},
          {1, kFlush, 7, 0, true}},
         {{0, 10 - w, 10 + w},
          {0, 10 - w / std::sqrt(2), 10 + w / std::sqrt(2)},
          {0, 10 - w / std::sqrt(3), 10 + w / std::sqrt(3)},
          {1.75, 10 - w / 2, 10 + w / 2}}},
        {"a large stake weighs as its square: √(1 + 9) / 4",
         10,
         {{1, kNoWin, 0, 0, true}, {3, kTwoPairs, 6, 0, true}},
         {{0, 10 - w, 10 + w}, {1.5, 10 - w * std::sqrt(10) / 4, 10 + w * std::sqrt(10) / 4}}},
        {"a game cut short adds neither a point nor its stake",
         10,
         {{1, kNoWin, 0, 0, true}, {50, kNoWin, 0, 0, false}, {1, kTwoPairs, 2, 0, true}},
         {{0, 10 - w, 10 + w}, {1, 10 - w / std::sqrt(2), 10 + w / std::sqrt(2)}}},
        {"the band held at 0 below: no return is less than nothing",
         1,
         {{1, kNoWin, 0, 0, true}, {1, kNoWin, 0, 0, true}},
         {{0, 0, 1 + w}, {0, 0, 1 + w / std::sqrt(2)}}},
    };
    for (const ReturnCase& c : cases) {
        SCOPED_TRACE(c.shows);
        const std::vector<ReturnPoint> course = ReturnCourse(c.games, c.expected, 2);
        ASSERT_EQ(course.size(), c.course.size());
        for (std::size_t i = 0; i < course.size(); ++i) {
            EXPECT_NEAR(course[i].paidOverStaked, c.course[i].paidOverStaked, 1e-12) << i;
            EXPECT_NEAR(course[i].low, c.course[i].low, 1e-12) << i;
            EXPECT_NEAR(course[i].high, c.course[i].high, 1e-12) << i;
        }
    }
}

}  // namespace
}  // namespace quibo
