// Quitting with money on the table: Esc and closing the window return the
// stake, an uncollected win, a bonus being counted and an N pool award being
// paid to the credit before it is saved.
#include <gtest/gtest.h>

#include "control/key_codes.h"
#include "replay_script.h"
#include "test_machine.h"

namespace quibo::testing {
namespace {

constexpr int AS = 1, KS = 13, AC = 14, C2 = 15, KC = 26, AD = 27, D5 = 31, H9 = 48;

// Ten staked and dealt a pair of aces, which the machine holds.
std::string DealAces() {
    std::string script = "clock 1000\n" + LotFractions({20, 20, 20, 20, 20}) +
                         CardFractions({AS, AC, D5, H9, C2}) + "start\ntick 2\n";
    for (int i = 0; i < 10; ++i)
        script += "key SPACE\n";
    return script + "key ENTER\ntick 40\n";
}

// The credit the next run resumes with after the script quits with Esc.
long long ResumedCredit(const std::string& script) {
    TempFolder folder;
    ReplayResult played = RunScript(script + "key ESC\n", folder.path);
    EXPECT_EQ(played.code, 0) << played.errors;
    EXPECT_EQ(played.lines.back(), nlohmann::json::parse(R"({"quit": true})"));
    ReplayResult resumed = RunScript("answer yes\nstart\ndump\n", folder.path);
    EXPECT_EQ(resumed.code, 0) << resumed.errors;
    return resumed.State()["credit"].get<long long>();
}

TEST(QuitWithMoneyOnTheTable, ReplayedHands) {
    // Aces full: the full-house row pays ten times the stake.
    std::string won = DealAces() + LotFractions({20, 20, 20}) + CardFractions({AD, KS, KC}) +
                      "key ENTER\ntick 30\n";
    EXPECT_EQ(ResumedCredit(DealAces()), 1000) << "the stake of a hand not yet drawn";
    EXPECT_EQ(ResumedCredit(won), 990 + 100) << "an uncollected win";
    EXPECT_EQ(ResumedCredit(won + "key 3\n"), 990 + 100) << "a win at risk in a double-up";
}

TEST(QuitWithMoneyOnTheTable, EverythingPendingIsKept) {
    struct Case {
        const char* name;
        void (*set)(GameState&);
        long long credit, wPool;
    };
    const Case cases[] = {
        {"a bonus being counted",
         [](GameState& s) {
             s.stake = 150;
             s.sequenceStep = 3;
             s.bonusActive = 1;
             s.bonusAmount = 2250;
         },
         1000 + 150 + 2250, 0},
        {"a bonus already counted is not paid twice",
         [](GameState& s) {
             s.stake = 150;
             s.sequenceStep = 1;
             s.bonusActive = 0;
             s.bonusAmount = 2250;
         },
         1000 + 150, 0},
        {"an N pool award being paid",
         [](GameState& s) {
             s.stake = 6000;
             s.nPoolPaying = 1;
             s.nPoolPayout = 800;
         },
         1000 + 6000 + 800, 0},
        {"a W pool being paid keeps its rest in the pool",
         [](GameState& s) {
             s.wPoolPaying = 1;
             s.wPool = 420;
         },
         1000, 420},
        {"too little credit, but enough on the table",
         [](GameState& s) {
             s.credit = 10;
             s.stake = 25;
         },
         35, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestMachine t;
        t.Press({65});
        c.set(t.s());
        t.Press({kKeyEsc});
        ASSERT_TRUE(t.m.ended);
        t.Restart(true);
        EXPECT_EQ(t.s().credit, c.credit);
        EXPECT_EQ(t.s().wPool, c.wPool);
    }
}

}  // namespace
}  // namespace quibo::testing
