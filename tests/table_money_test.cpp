// Quitting with money on the table: Esc between hands and closing the window
// return the stake, an uncollected win, a bonus being counted and an N pool
// award being paid to the credit before it is saved. While a hand is in play
// Esc does nothing: a dealt hand cannot be left for its stake.
#include <gtest/gtest.h>

#include <algorithm>

#include "card_names.h"
#include "control/key_codes.h"
#include "core/double_up_states.h"
#include "file_bytes.h"
#include "replay_script.h"
#include "test_machine.h"

namespace quibo::testing {
namespace {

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
    std::string won = DealAcesAtTen() + LotFractions({20, 20, 20}) + CardFractions({AD, KS, KC}) +
                      "key ENTER\ntick 30\n";
    EXPECT_EQ(ResumedCredit(StakeTenForAces()), 1000) << "a stake placed but not dealt";
    EXPECT_EQ(ResumedCredit(won), 990 + 100) << "an uncollected win";
    EXPECT_EQ(ResumedCredit(won + "key 3\n"), 990 + 100) << "a win at risk in a double-up";
}

// Esc at each phase of one hand, played in a folder that holds a save of the
// fresh credit: between hands the Esc returns the table and saves; while the
// hand is in play it leaves the save alone and the machine as a key no rule
// knows would.
TEST(QuitWithMoneyOnTheTable, EscAtEveryPhaseOfAHand) {
    // Fifteen staked on a seed whose deal is an eights full, kept whole: it
    // wins 150 and a 225 bonus, 985 + 375 in all.
    const std::string staking = "rng 6054\nanswer yes\nstart\n" + Spaces(15);
    const std::string dealing = staking + "key ENTER\ntick 3\n";
    const std::string holding = dealing + "tick 60\n";
    const std::string drawing = holding + "key ENTER\n";
    const std::string winWaits = drawing + "tick 400\n";
    // Four won guesses on Big, each adding 400 to the N pool: 375 doubles to
    // 6000, which awards the pool of 1600.
    std::string guessedTo6000 = winWaits;
    for (int king : {KS, KC, 39, 52})
        guessedTo6000 += "key 3\n" + CardFractions({king}) + "key SPACE\n";

    enum class Esc { DoesNothing, Saves };
    struct Case {
        const char* name;
        std::string play;
        const char* field;  // with `value`, shows that the phase was reached
        long long value;
        Esc outcome;
        long long credit;  // resumed, when the Esc saves
    };
    const Case cases[] = {
        {"staking: a stake placed, not dealt", staking, "stake", 15, Esc::Saves, 1000},
        {"dealing: the cards slide in", dealing, "slideActive", 1, Esc::DoesNothing, 0},
        {"holding: the slide is over", holding, "slideActive", 0, Esc::DoesNothing, 0},
        {"drawing: the draw is pressed", drawing, "handPhase", 2, Esc::DoesNothing, 0},
        {"a bonus being counted", drawing + "tick 2\n", "bonusActive", 1, Esc::Saves,
         985 + 150 + 225},
        {"a win waiting", winWaits, "stake", 375, Esc::Saves, 985 + 375},
        {"the win armed in the double-up", winWaits + "key 3\n", "doubleUpState", kDoubleUpArmed,
         Esc::Saves, 985 + 375},
        {"the win being collected", winWaits + "key BACKSPACE\ntick 5\n", "collectActive", 1,
         Esc::Saves, 985 + 375},
        {"an N pool award being paid", guessedTo6000, "nPoolPaying", 1, Esc::Saves,
         985 + 6000 + 1600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        ASSERT_EQ(RunScript("start\nkey ESC\n", folder.path).code, 0);
        const std::filesystem::path save = folder.path / "time.dll";
        const std::string saved = FileBytes(save);
        ReplayResult esc = RunScript(c.play + "dump\nkey ESC\ndump\n", folder.path);
        ASSERT_EQ(esc.code, 0) << esc.errors;
        ASSERT_EQ(esc.State(0)[c.field], c.value) << "the phase was not reached";
        const bool quit = esc.lines.back() == nlohmann::json::parse(R"({"quit": true})");
        EXPECT_EQ(quit, c.outcome == Esc::Saves);
        if (c.outcome == Esc::DoesNothing) {
            EXPECT_EQ(FileBytes(save), saved);
            ReplayResult unknownKey = RunScript(c.play + "key 65\ndump\n", folder.path);
            EXPECT_EQ(esc.Dumps(1), unknownKey.Dumps(0)) << "as a key no rule knows";
        } else {
            ReplayResult resumed = RunScript("answer yes\nstart\ndump\n", folder.path);
            EXPECT_EQ(resumed.State()["credit"], c.credit);
        }
    }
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
