// The W pool's share of losses, collecting step by step, both pools paying,
// and the 888 bonus.
#include <gtest/gtest.h>

#include "card_names.h"
#include "control/key_codes.h"
#include "core/sequence_steps.h"
#include "replay_script.h"
#include "sequencer/pools.h"
#include "test_machine.h"

namespace quibo::testing {
namespace {

TEST(WPool, TakesATenthOfEveryLossCarryingTheUnits) {
    TestMachine t;
    t.WinWaiting(23);
    GameState& s = t.s();
    s.wPool = 100;
    // Each loss on a low card not yet in the history row, which the draw would refuse.
    t.Gamble(kKeyDigit3, kKeySpace, S2);
    EXPECT_EQ(s.wPool, 102);
    EXPECT_EQ(s.wPoolUnits, 3);
    s.stake = 38;
    s.sequenceStep = kStepWinWaits;
    t.Gamble(kKeyDigit3, kKeySpace, S3);
    EXPECT_EQ(s.doubleUpCard, S3);
    EXPECT_EQ(s.wPool, 106);
    EXPECT_EQ(s.wPoolUnits, 1);
    EXPECT_EQ(s.wPoolCarry, 1);
    EXPECT_EQ(t.element(Elem::Pool_W).caption, "106");
    s.stake = 23;
    s.sequenceStep = 1;
    t.Gamble(kKeyDigit3, kKeySpace, S4);
    EXPECT_EQ(s.doubleUpCard, S4);
    EXPECT_EQ(s.wPool, 108) << "the carry went with the loss that made it";
}

TEST(MoveAmount, ARemainderSmallerThanAStepFollowsAtOnce) {
    struct Case {
        Whole source, step;
        std::vector<Whole> moved;  // per tick
    };
    const Case cases[] = {
        {5, 3, {5}}, {7, 3, {3, 4}}, {6, 3, {3, 3}}, {2, 3, {2}}, {3, 1, {1, 1, 1}}};
    for (const Case& c : cases) {
        Money source = c.source, target = 0;
        for (Whole expected : c.moved) {
            Money before = target;
            MoveAmount(source, target, c.step);
            EXPECT_EQ(target - before, expected) << c.source << " by " << c.step;
        }
        EXPECT_EQ(source, 0) << c.source << " by " << c.step;
    }
}

TEST(Collect, BackspaceSpeedsTheCountTwoUnitsAPress) {
    TestMachine t;
    t.WinWaiting(1000);
    t.Press({kKeyBackspace});
    EXPECT_EQ(t.s().countStep, 1);
    t.Tick();
    EXPECT_EQ(t.s().credit, 1001);
    t.Press({kKeyBackspace, kKeyBackspace, kKeyBackspace, kKeyBackspace});
    EXPECT_EQ(t.s().countStep, 9);
    t.Tick();
    EXPECT_EQ(t.s().credit, 1010);
    EXPECT_EQ(t.m.screen.interval, 20);
    for (int press = 0; press < 10; ++press)
        t.Press({kKeyBackspace});
    EXPECT_EQ(t.s().countStep, 21) << "no faster than 21 a tick";
}

TEST(Collect, BothPoolsDueTheNPoolFirstThenTheWPool29TicksLater) {
    TestMachine t;
    t.WinWaiting(2500);
    GameState& s = t.s();
    s.nPool = 0;
    s.wPool = 0;
    t.Gamble(kKeyDigit3, kKeySpace, KS);  // won: 5000 awards the N pool of 400
    ASSERT_EQ(s.nPoolPaying, 1);
    t.Gamble(kKeyDigit3, kKeySpace, S2);  // lost: a tenth of 5000 lifts the W pool to 500
    ASSERT_EQ(s.wPool, 500);
    ASSERT_EQ(s.wPoolPaying, 1);
    ASSERT_EQ(s.collectActive, 1);
    s.countStep = 21;
    int ticks = 0, nFinished = 0, wFirstPaid = 0;
    while (s.collectActive == 1 && ticks < 2000) {
        Whole wPoolBefore = s.wPool;
        t.Tick();
        ++ticks;
        if (nFinished == 0 && s.nPoolPaying == 0) nFinished = ticks;
        if (wFirstPaid == 0 && s.wPool < wPoolBefore) wFirstPaid = ticks;
        if (nFinished == 0) {
            EXPECT_EQ(s.wPool, 500) << "no W payment while the N pool pays";
        }
        if (wFirstPaid) break;
    }
    // The first 21 move on the 100th tick; the last remainder goes with the 19th step.
    EXPECT_EQ(nFinished, 99 + 400 / 21);
    EXPECT_EQ(wFirstPaid, nFinished + 29);
}

TEST(Bonus, FollowsTheStake) {
    const std::pair<int, int> stakes[] = {{1, 0},     {14, 0},     {15, 225},
                                          {99, 1485}, {100, 1500}, {150, 2500}};
    for (auto [stake, bonus] : stakes) {
        TestMachine t;
        t.s().stake = stake;
        t.Press({kKeyLetterA});
        EXPECT_EQ(t.s().bonusAmount, bonus) << "stake " << stake;
        EXPECT_EQ(t.element(Elem::Bonus).caption, NumberText(bonus));
        EXPECT_EQ(t.element(Elem::Bonus).fore, (Rgb{70, 60, 55}));
    }
}

// Eights full dealt and kept whole, on a stake of 20: the hand pays 200 and the bonus 300.
TEST(Bonus, TheWholeSequenceAfterAnEightsFull) {
    std::string script = "clock 500\n" + LotFractions({20, 20, 20, 20, 20}) +
                         CardFractions({8, 21, 34, 52, 13}) + "start\ntick\n";
    for (int unit = 0; unit < 20; ++unit)
        script += "key SPACE\n";
    script += "key ENTER\ntick 30\n" + CardFractions({1}) + "key ENTER\ntick\ndump\n";
    script += "tick\ndump\ntick 18\ndump\ntick\ndump\ntick\ndump\n";
    // The rest of the banner phase, the colour phase, then 300 ticks of counting.
    script += "tick 17\ndump\ntick 19\ndump\ntick 299\ndump\n";
    ReplayResult r = RunScript(script);
    ASSERT_EQ(r.code, 0) << r.errors;
    const auto& settled = r.State(0);
    EXPECT_EQ(settled["handClass"], 12);
    EXPECT_EQ(settled["stake"], 200);
    EXPECT_EQ(settled["bonusActive"], 1);
    EXPECT_EQ(settled["bonusTick"], 5);
    EXPECT_EQ(settled["sequenceStep"], kStepBonusBanner)
        << "the bonus took the step over in the settling tick";
    EXPECT_EQ(r.Dumps(0)["screen"]["interval"], 75);

    EXPECT_EQ(r.State(1)["winPauseActive"], 0) << "the pause ends on the next tick";
    EXPECT_EQ(r.State(1)["sequenceStep"], kStepWinWaits);
    EXPECT_EQ(r.State(1)["bonusTick"], 10);
    EXPECT_EQ(r.Elements(1)["Label1"]["visible"], false);
    EXPECT_EQ(r.State(2)["bonusTick"], 5) << "once from 10 to 100, then the banner phase";
    EXPECT_EQ(r.State(2)["sequenceStep"], kStepBonusBanner);
    EXPECT_EQ(r.Elements(3)["F888"]["visible"], false);
    EXPECT_EQ(r.State(4)["bonusTick"], 15);
    EXPECT_EQ(r.Elements(4)["F888"]["visible"], true);

    EXPECT_EQ(r.State(5)["sequenceStep"], kStepBonusPulse);
    EXPECT_EQ(r.State(6)["sequenceStep"], kStepBonusCount);
    EXPECT_EQ(r.State(6)["stake"], 201);
    EXPECT_EQ(r.Dumps(6)["screen"]["interval"], 25);
    const auto& paid = r.State(7);
    EXPECT_EQ(paid["stake"], 500);
    EXPECT_EQ(paid["bonusAmount"], 0);
    EXPECT_EQ(paid["bonusActive"], 0);
    EXPECT_EQ(paid["sequenceStep"], kStepWinWaits) << "the win with its bonus waits for the player";
    EXPECT_EQ(r.Elements(7)["LabelN"]["caption"], "500");
}

// Between the settlement of an 888 full house and the end of its count the
// win is not whole: the double-up keys and the collect wait for the count.
// Before, a guess lost in those ticks left the bonus running into the next
// stake, and a collect left the table waiting on a win of 0.
TEST(Bonus, KeysWaitWhileTheBonusIsCounted) {
    // Fifteen staked, the deal kept whole: an eights full of 150 and a 225 bonus.
    const std::string eightsFull =
        "rng 6054\nstart\n" + Spaces(15) + "key ENTER\ntick 60\nkey ENTER\ntick 2\n";
    const std::pair<const char*, const char*> cases[] = {
        {"a guess lost", "key 3\nrandom 0.99\nkey ENTER\n"},
        {"half the win", "key 1\n"},
        {"double the win", "key 5\n"},
        {"a collect, then half", "key BACKSPACE\ntick\nkey 1\n"},
    };
    for (auto [name, keys] : cases) {
        SCOPED_TRACE(name);
        ReplayResult r =
            RunScript(eightsFull + "dump\n" + keys + Spaces(150) + "tick 3000\ndump\n");
        ASSERT_EQ(r.code, 0) << r.errors;
        ASSERT_EQ(r.State(0)["bonusActive"], 1);
        ASSERT_EQ(r.State(0)["stake"], 150);
        const auto& after = r.State(1);
        EXPECT_EQ(after["stake"], 150 + 225) << "the win and its whole bonus wait";
        EXPECT_EQ(after["credit"], 985);
        EXPECT_EQ(after["bonusActive"], 0);
        EXPECT_EQ(after["sequenceStep"], kStepWinWaits);
        EXPECT_EQ(after["doubleUpState"], 0);
        EXPECT_EQ(after["collectActive"], 0);
        EXPECT_EQ(after["handPhase"], 0);
    }
}

}  // namespace
}  // namespace quibo::testing
