// Quitting with money on the table: Esc and closing the window return the
// stake, an uncollected win, a bonus being counted and an N pool award being
// paid to the credit before it is saved.
#include <gtest/gtest.h>

#include <algorithm>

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

// Amounts of money are 64-bit and stop at kMoneyLimit: no input wraps one.
TEST(MoneyRange, WonGuessesBetweenTwoTicksNeverWrap) {
    TestMachine t;
    t.WinWaiting(60);
    Money expected = 60;
    for (int guess = 1; guess <= 100; ++guess) {
        // Eights to kings win Big; a card among the six newest of the
        // history is not drawn again, so they take turns.
        int card = 8 + guess % 6 + 13 * (guess / 6 % 4);
        t.Gamble(kKeyDigit3, kKeySpace, card);
        expected = std::min(expected * 2, kMoneyLimit);
        ASSERT_EQ(t.s().stake, expected) << "guess " << guess;
    }
    EXPECT_EQ(t.s().stake, kMoneyLimit);
    EXPECT_EQ(t.s().nPool, 100 * 400);
    t.Tick();
    EXPECT_TRUE(t.m.ended) << "far past the ceiling";
}

TEST(MoneyRange, AmountsBeyond32BitsAddUp) {
    TestMachine saver;
    saver.s().credit = 2147483000;
    saver.Press({kKeyEsc});
    ReplayResult r = RunScript(
        "answer yes\nstart\ndump\nkey F10\ndialog-type 472906\ndialog-ok\n"
        "dialog-type 9999\ndialog-ok\ndump\n",
        saver.folder.path);
    ASSERT_EQ(r.code, 0) << r.errors;
    EXPECT_EQ(r.State(0)["credit"], 2147483000);
    EXPECT_EQ(r.State(1)["credit"], 2147492999LL) << "an operator top-up past 2^31";
    EXPECT_EQ(r.Elements(1)["LabelM"]["caption"], "2147492999");

    TestMachine t;
    t.s().wPool = 2147483000;
    t.WinWaiting(60000, 100000);
    t.Gamble(kKeyDigit3, kKeySpace, 2);  // a two loses Big
    EXPECT_EQ(t.s().stake, 0);
    EXPECT_EQ(t.s().wPool, 2147483000LL + 6000) << "the W pool's accrual past 2^31";
}

}  // namespace
}  // namespace quibo::testing
