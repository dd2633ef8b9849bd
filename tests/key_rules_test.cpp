// The key rules as the player meets them: staking, re-staking, the hand
// phases, the arming keys, and the bookkeeping every press does.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "control/key_codes.h"
#include "test_machine.h"

namespace quibo::testing {
namespace {

constexpr int kLetterA = 65;
constexpr int kKeypad1 = 97;

struct KeyCase {
    std::string name;
    std::function<void(GameState&)> before;
    std::initializer_list<int> keys;
    std::function<void(const GameState&)> expect;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class KeyRules : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyRules, LeaveTheStateAsThePlayerExpects) {
    TestMachine t;
    t.Press({kLetterA});  // the first press of the run is behind us
    GetParam().before(t.s());
    for (int key : GetParam().keys)
        OnKeyDown(t.m, key);
    GetParam().expect(t.s());
}

// A hand that has been dealt and slid in, waiting for holds.
void Holding(GameState& s) {
    s.stake = 10;
    s.credit = 990;
    s.handPhase = 1;
}

// A win of `win` waiting for the player after the pause.
std::function<void(GameState&)> WinWaiting(int win, int credit) {
    return [=](GameState& s) {
        s.stake = win;
        s.credit = credit;
        s.sequenceStep = 1;
    };
}

const KeyCase kKeyCases[] = {
    {"SpaceWithNoCreditStakesNothing",
     [](GameState& s) { s.credit = 0; },
     {kKeySpace},
     [](const GameState& s) {
         EXPECT_EQ(s.stake, 0);
         EXPECT_EQ(s.credit, 0);
         EXPECT_EQ(s.handPhase, 0);
     }},
    {"SpaceStakesOneUnit",
     [](GameState&) {},
     {kKeySpace, kKeySpace},
     [](const GameState& s) {
         EXPECT_EQ(s.stake, 2);
         EXPECT_EQ(s.credit, 998);
         EXPECT_EQ(s.handPhase, 0);
         EXPECT_EQ(s.slideActive, 0);
     }},
    {"SpaceAt149ReachesTheLimitAndDeals",
     [](GameState& s) {
         s.stake = 149;
         s.credit = 500;
     },
     {kKeySpace},
     [](const GameState& s) {
         EXPECT_EQ(s.stake, 150);
         EXPECT_EQ(s.credit, 499);
         EXPECT_EQ(s.autoDeal, 1);
         EXPECT_EQ(s.handPhase, 1);
         EXPECT_EQ(s.slideActive, 1);
     }},
    {"SpaceAtTheLimitIsIgnored",
     [](GameState& s) {
         s.stake = 150;
         s.credit = 500;
     },
     {kKeySpace},
     [](const GameState& s) {
         EXPECT_EQ(s.stake, 150);
         EXPECT_EQ(s.credit, 500);
     }},
    {"SpaceTakingTheLastUnitDeals",
     [](GameState& s) {
         s.stake = 3;
         s.credit = 1;
     },
     {kKeySpace},
     [](const GameState& s) {
         EXPECT_EQ(s.stake, 4);
         EXPECT_EQ(s.credit, 0);
         EXPECT_EQ(s.handPhase, 1);
         EXPECT_EQ(s.slideActive, 1);
     }},
    {"SpaceForgetsTheLastStake",
     [](GameState& s) {
         s.rebetReady = 1;
         s.lastStake = 120;
         s.credit = 100;
     },
     {kKeySpace},
     [](const GameState& s) {
         EXPECT_EQ(s.stake, 1);
         EXPECT_EQ(s.rebetReady, 0);
         EXPECT_EQ(s.lastStake, 0);
     }},
    {"EnterWithNothingStakedDealsNothing",
     [](GameState&) {},
     {kKeyEnter},
     [](const GameState& s) {
         EXPECT_EQ(s.handPhase, 0);
         EXPECT_EQ(s.slideActive, 0);
     }},
    {"EnterDealsTheStakedHand",
     [](GameState& s) { s.stake = 5; },
     {kKeyEnter},
     [](const GameState& s) {
         EXPECT_EQ(s.handPhase, 1);
         EXPECT_EQ(s.slideActive, 1);
     }},
    {"EnterRestakesWhenTheCreditCovers",
     [](GameState& s) {
         s.rebetReady = 1;
         s.lastStake = 40;
         s.credit = 40;
     },
     {kKeyEnter},
     [](const GameState& s) {
         EXPECT_EQ(s.stake, 40);
         EXPECT_EQ(s.credit, 0);
         EXPECT_EQ(s.handPhase, 1);
         EXPECT_EQ(s.slideActive, 1);
         EXPECT_EQ(s.lastStake, 0) << "held at 0 during the hand";
     }},
    {"EnterDoesNotRestakeWhatTheCreditCannotCover",
     [](GameState& s) {
         s.rebetReady = 1;
         s.lastStake = 120;
         s.credit = 100;
     },
     {kKeyEnter},
     [](const GameState& s) {
         EXPECT_EQ(s.stake, 0);
         EXPECT_EQ(s.credit, 100);
         EXPECT_EQ(s.handPhase, 0);
         EXPECT_EQ(s.slideActive, 0);
     }},
    {"DigitTogglesHoldWhileHolding",
     Holding,
     {kKeyDigit1 + 2},
     [](const GameState& s) {
         EXPECT_EQ(s.holdFlag3, 1);
         EXPECT_EQ(s.holdLabelsPending, 1);
     }},
    {"DigitTwiceBeforeATickLeavesCounter2",
     Holding,
     {kKeyDigit1 + 4, kKeyDigit1 + 4},
     [](const GameState& s) { EXPECT_EQ(s.holdFlag5, 2); }},
    {"KeypadDigitsAreNoHoldKeys",
     Holding,
     {kKeypad1, kKeypad1 + 1, kKeypad1 + 4},
     [](const GameState& s) {
         EXPECT_EQ(s.holdFlag1 + s.holdFlag2 + s.holdFlag3 + s.holdFlag4 + s.holdFlag5, 0);
         EXPECT_EQ(s.holdLabelsPending, 1) << "any key while holding asks for a redraw";
     }},
    {"SpaceAndBackspaceWhileHoldingChangeNothing",
     Holding,
     {kKeySpace, kKeyBackspace},
     [](const GameState& s) {
         EXPECT_EQ(s.stake, 10);
         EXPECT_EQ(s.credit, 990);
         EXPECT_EQ(s.handPhase, 1);
         EXPECT_EQ(s.holdFlag1, 0);
     }},
    {"EnterWhileHoldingDraws",
     Holding,
     {kKeyEnter},
     [](const GameState& s) {
         EXPECT_EQ(s.handPhase, 2);
         EXPECT_EQ(s.slideActive, 1);
     }},
    {"DigitsDuringTheSlideHoldNothing",
     [](GameState& s) {
         Holding(s);
         s.slideActive = 1;
         s.sequenceStep = 2;
     },
     {kKeyDigit1},
     [](const GameState& s) { EXPECT_EQ(s.holdFlag1, 0); }},
    {"EnterDuringTheSlideDoesNotAdvance",
     [](GameState& s) {
         Holding(s);
         s.slideActive = 1;
         s.sequenceStep = 2;
     },
     {kKeyEnter},
     [](const GameState& s) { EXPECT_EQ(s.handPhase, 1); }},
    {"Key1OnAnOddWinRisksTheLargerHalf",
     WinWaiting(15, 100),
     {kKeyDigit1},
     [](const GameState& s) {
         EXPECT_EQ(s.stake, 8);
         EXPECT_EQ(s.credit, 107);
         EXPECT_EQ(s.stakeText, "15");
         EXPECT_EQ(s.stakeOdd, 1);
         EXPECT_EQ(s.doubleUpState, 1);
         EXPECT_EQ(s.keysSinceArm, 1);
     }},
    {"Key1OnAnEvenWinRisksHalf",
     WinWaiting(14, 100),
     {kKeyDigit1},
     [](const GameState& s) {
         EXPECT_EQ(s.stake, 7);
         EXPECT_EQ(s.credit, 107);
     }},
    {"Key3RisksTheWholeWin",
     WinWaiting(40, 100),
     {kKeyDigit3},
     [](const GameState& s) {
         EXPECT_EQ(s.stake, 40);
         EXPECT_EQ(s.credit, 100);
         EXPECT_EQ(s.doubleUpState, 1);
     }},
    {"Key5NeedsTheCreditToCoverTheWin",
     WinWaiting(40, 39),
     {kKeyDigit5},
     [](const GameState& s) {
         EXPECT_EQ(s.stake, 40);
         EXPECT_EQ(s.credit, 39);
         EXPECT_EQ(s.doubleUpState, 0);
     }},
    {"Key5DoublesTheRisk",
     WinWaiting(40, 40),
     {kKeyDigit5},
     [](const GameState& s) {
         EXPECT_EQ(s.stake, 80);
         EXPECT_EQ(s.credit, 0);
         EXPECT_EQ(s.doubleUpState, 1);
     }},
    {"ArmingKeyDuringTheWinPauseEndsThePause",
     [](GameState& s) {
         s.stake = 20;
         s.winPauseActive = 1;
         s.sequenceStep = 30;
     },
     {kKeyDigit3},
     [](const GameState& s) {
         EXPECT_EQ(s.sequenceStep, 1);
         EXPECT_EQ(s.doubleUpState, 1);
     }},
    {"BackspaceCollectsAWaitingWin",
     WinWaiting(40, 100),
     {kKeyBackspace},
     [](const GameState& s) {
         EXPECT_EQ(s.collectActive, 1);
         EXPECT_EQ(s.countStep, 1);
     }},
    {"BackspaceWhileArmedGivesUpTheGuess",
     [](GameState& s) {
         WinWaiting(40, 100)(s);
         s.doubleUpState = 1;
     },
     {kKeyBackspace},
     [](const GameState& s) {
         EXPECT_EQ(s.doubleUpState, 0);
         EXPECT_EQ(s.collectActive, 1);
     }},
    {"GuessKeysSettleInTheSamePress",
     [](GameState& s) {
         WinWaiting(40, 100)(s);
         s.doubleUpState = 1;
         s.doubleUpTick = 7;
     },
     {kKeyEnter},
     [](const GameState& s) {
         EXPECT_EQ(s.doubleUpState, 0);
         EXPECT_EQ(s.doubleUpChoice, 0) << "cleared at the end of the main rule";
         EXPECT_EQ(s.doubleUpTick, 0);
     }},
};

INSTANTIATE_TEST_SUITE_P(Betting, KeyRules, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return info.param.name; });

TEST(KeyPreamble, FirstPressInitialisesThePlayState) {
    TestMachine t;
    GameState& s = t.s();
    s.sequenceStep = 7;
    s.doubleUpState = 2;
    s.slidePosition = 4;
    s.slideStep = 10.5;
    s.slideDuration = 0;
    s.slideCalibrated = 1;
    s.eightCount = 3;
    s.nPool = 800;
    s.nPoolPaying = 1;
    s.wPoolPaying = 1;
    s.wPoolUnits = 6;
    s.bonusActive = 1;
    s.winPauseActive = 1;
    s.doubleUpTick = 9;
    s.wPool = 123;
    s.doubleUpHistory3 = 17;
    t.Press({kLetterA});
    EXPECT_EQ(s.keyCount, 1);
    EXPECT_EQ(s.sequenceStep, 0);
    EXPECT_EQ(s.doubleUpState, 0);
    EXPECT_EQ(s.keysSinceArm, 3);
    EXPECT_EQ(s.slidePosition, 1);
    EXPECT_EQ(s.slideStep, 0);
    EXPECT_EQ(s.slideDuration, 1);
    EXPECT_EQ(s.slideCalibrated, 0);
    EXPECT_EQ(s.eightCount, 0);
    EXPECT_EQ(s.nPool, 0);
    EXPECT_EQ(s.nPoolPaying, 0);
    EXPECT_EQ(s.wPoolPaying, 0);
    EXPECT_EQ(s.wPoolUnits, 0);
    EXPECT_EQ(s.bonusActive, 0);
    EXPECT_EQ(s.winPauseActive, 0);
    EXPECT_EQ(s.doubleUpTick, 0);
    EXPECT_EQ(s.wPool, 123) << "a resumed pool survives the first press";
    EXPECT_EQ(s.doubleUpHistory3, 17);

    s.sequenceStep = 7;
    t.Press({kLetterA});
    EXPECT_EQ(s.sequenceStep, 7) << "only the first press initialises";
    EXPECT_EQ(s.keysSinceArm, 4);
}

TEST(KeyPreamble, EveryPressResetsTheWorkingValues) {
    TestMachine t;
    t.Press({kLetterA});
    GameState& s = t.s();
    s.autoDeal = s.doubleUpChoice = s.doubleUpPass = s.stakeOdd = s.wPoolCarry = 1;
    s.lostStake = 55;
    s.evaluatePending = s.payoutPending = 1;
    s.handClass = 6;
    s.straightMark = s.flushMark = 5;
    s.sortedRank1 = s.sortedRank5 = 3;
    s.jokerCount = s.groupSize = s.pairCount = 2;
    s.sortSlot = 4;
    s.dropHighest = s.straightDrawFound = 1;
    s.flushDrawGroup = s.discardPosition = 3;
    s.layoutX = 830;
    s.sortPosition = 5;
    s.rank2 = 14;
    t.Press({kLetterA});
    for (int slot = 1; slot <= 5; ++slot)
        EXPECT_EQ(s.*kSortedRankField[slot], 88);
    EXPECT_EQ(s.autoDeal + s.doubleUpChoice + s.doubleUpPass + s.stakeOdd + s.wPoolCarry, 0);
    EXPECT_EQ(s.lostStake, 0);
    EXPECT_EQ(s.evaluatePending + s.holdLabelsPending + s.payoutPending, 0);
    EXPECT_EQ(s.handClass + s.straightMark + s.flushMark, 0);
    EXPECT_EQ(s.jokerCount + s.groupSize + s.pairCount, 0);
    EXPECT_EQ(s.sortSlot, 1);
    EXPECT_EQ(s.dropHighest + s.straightDrawFound + s.flushDrawGroup + s.discardPosition, 0);
    EXPECT_EQ(s.layoutX, 0);
    EXPECT_EQ(s.sortPosition, 5) << "not a reset field";
    EXPECT_EQ(s.rank2, 14) << "not a reset field";
}

TEST(KeyMeters, EveryPressEndsWithBothMetersShown) {
    for (int key : {kLetterA, kKeySpace, kKeyEnter, kKeyBackspace, kKeyDigit1, kKeypad1, 0}) {
        TestMachine t;
        t.s().credit = 777;
        t.s().stake = 12;
        t.Press({key});
        EXPECT_EQ(t.element(Elem::LabelM).caption, NumberText(t.s().credit)) << "key " << key;
        EXPECT_EQ(t.element(Elem::LabelN).caption, NumberText(t.s().stake)) << "key " << key;
    }
}

TEST(KeyRulesTable, ResetShowsTheTableAndClearsTheHighlight) {
    TestMachine t;
    SetVisible(t.m.screen, Elem::Shape2, false);
    SetVisible(t.m.screen, Elem::goodluck, true);
    SetBackColour(t.m.screen, Elem::LabelR6, PaletteColour(6));
    t.Press({kKeyEnter});
    EXPECT_TRUE(t.element(Elem::Shape2).visible);
    EXPECT_FALSE(t.element(Elem::goodluck).visible);
    EXPECT_EQ(t.element(Elem::LabelR6).back, PaletteColour(0));
}

TEST(KeyRulesTable, NoResetWhileAWinIsOnTheTable) {
    TestMachine t;
    t.Press({kLetterA});
    WinWaiting(40, 100)(t.s());
    SetBackColour(t.m.screen, Elem::LabelR6, PaletteColour(6));
    t.Press({kKeySpace});
    EXPECT_EQ(t.element(Elem::LabelR6).back, PaletteColour(6));
}

TEST(KeyRulesTable, SpaceShowsThePayAmountsForTheStake) {
    TestMachine t;
    t.Press({kKeySpace, kKeySpace});
    EXPECT_EQ(t.element(Elem::LabelR1).caption, "2");
    EXPECT_EQ(t.element(Elem::LabelR11).caption, "1600");
}

TEST(KeyRulesEsc, EscEndsTheProgramAndNothingRunsAfterIt) {
    TestMachine t;
    t.Press({kKeyEsc});
    EXPECT_TRUE(t.m.ended);
    EXPECT_TRUE(t.platform.quit);
    int keys = t.s().keyCount;
    t.Press({kKeySpace});
    t.Tick();
    EXPECT_EQ(t.s().keyCount, keys);
    EXPECT_EQ(t.s().stake, 0);
}

}  // namespace
}  // namespace quibo::testing
