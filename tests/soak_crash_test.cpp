// The soak's crash recovery: what a crash may do to the money, as a table of
// what the machine held, what the journal's checkpoint held and what the next
// start brought back; and a journaled soak that crashes and recovers.
#include <gtest/gtest.h>

#include "tools/soak/crash_recovery.h"
#include "tools/soak/soak.h"

namespace quibo::testing {
namespace {

GameState Table(Money credit, Money stake, Whole handPhase, Money wPool = 0) {
    GameState s;
    s.credit = credit;
    s.stake = stake;
    s.handPhase = handPhase;
    s.wPool = wPool;
    return s;
}

Checkpoint Saved(Money credit, Money wPool, bool hand) {
    Checkpoint c;
    c.credit = credit;
    c.wPool = wPool;
    c.hand = hand;
    return c;
}

TEST(SoakCrash, RecoveryBringsBackTheLastRecordedStep) {
    struct Case {
        const char* name;
        GameState beforeCrash;
        Checkpoint checkpoint;
        GameState restarted;
        const char* wrong;  // part of the violation's text, or "" when recovery holds
    } cases[] = {
        {"a dealt hand back whole", Table(90, 10, 1, 5), Saved(100, 5, true), Table(90, 10, 1, 5),
         ""},
        {"a dealt hand lost on the way", Table(90, 10, 1), Saved(100, 0, true), Table(100, 0, 0),
         "brought none back"},
        {"a hand back with its stake counted twice", Table(90, 10, 2), Saved(100, 0, true),
         Table(100, 10, 2), "the hand came back with quit value 110"},
        {"a waiting win restored to the credit", Table(100, 20, 0, 5), Saved(120, 5, false),
         Table(120, 0, 0, 5), ""},
        {"the money of an older step", Table(100, 20, 0), Saved(120, 0, false), Table(100, 0, 0),
         "expected credit 120"},
        {"too little to keep: a fresh game", Table(10, 10, 0, 7), Saved(20, 7, false),
         Table(1000, 0, 0), ""},
        {"too little to keep, yet kept", Table(10, 10, 0), Saved(20, 0, false), Table(20, 0, 0),
         "expected credit 1000"},
        {"a step that moved money unrecorded", Table(80, 40, 0), Saved(100, 0, false),
         Table(100, 0, 0), "without being recorded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string wrong = soak::CrashLedger(c.beforeCrash, c.checkpoint, c.restarted);
        if (*c.wrong == '\0')
            EXPECT_EQ(wrong, "");
        else
            EXPECT_NE(wrong.find(c.wrong), std::string::npos) << wrong;
    }
}

// Crashes land at random inside hands, double-ups and payouts; each next start
// must bring back what the journal last recorded.
TEST(SoakCrash, AJournaledSoakCrashesAndRecovers) {
    soak::SoakOptions options;
    options.steps = 6000;
    options.seed = 77;
    options.threads = 2;
    options.journal = true;
    soak::SoakResult result = soak::Soak(options);
    ASSERT_FALSE(result.failure) << result.failure->violation.property << ": "
                                 << result.failure->violation.detail;
    EXPECT_GT(result.totals.crashes, 5u);
}

}  // namespace
}  // namespace quibo::testing
