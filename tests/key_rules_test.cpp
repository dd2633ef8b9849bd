// The key rules as the player meets them: staking, re-staking, the hand
// phases, the arming keys, and the bookkeeping every press does.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "control/key_codes.h"
#include "core/cards.h"
#include "test_machine.h"
#include "tools/eval.h"

namespace quibo::testing {
namespace {

// The keypad's 1 key, used to show that keypad codes are not hold keys.
constexpr int kKeypad1 = kKeyKeypad0 + 1;

// `before` edits the state directly after one priming press; `keys` then go straight to OnKeyDown
// with no tick between them.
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
    t.Press({kKeyLetterA});  // the first press of the run is behind us
    GetParam().before(t.s());
    // OnKeyDown is called without ticks, so nothing a tick settles runs between the keys; this is
    // how a hold counter can reach 2.
    for (int key : GetParam().keys)
        OnKeyDown(t.m, key);
    GetParam().expect(t.s());
}

// A hand that has been dealt and slid in, waiting for holds.
void Holding(GameState& s) {
    // As if 10 units had been taken from the starting 1000 and the hand were waiting for holds.
    s.stake = 10;
    s.credit = 990;
    s.handPhase = 1;
}

// A win of `win` waiting for the player after the pause.
std::function<void(GameState&)> WinWaiting(int win, int credit) {
    // The win sits in `stake`, and sequence step 1 is the step at which the win waits for a key.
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
         // Each Space moves one unit, so two presses take credit from 1000 to 998.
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
         // 150 is the stake limit, and reaching it deals at once, with autoDeal set.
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
         // Already at the limit, Space leaves both meters untouched.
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
         // Taking the last credit unit deals even below the limit, 4 in this case.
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
         // Space begins a new stake of 1 and forgets the stake kept for restaking.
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
         // lastStake 40 is covered by credit 40, so Enter restakes all of it, leaves credit at 0
         // and deals.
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
         // 120 is more than the 100 of credit, so Enter does nothing: there is no partial restake.
         EXPECT_EQ(s.stake, 0);
         EXPECT_EQ(s.credit, 100);
         EXPECT_EQ(s.handPhase, 0);
         EXPECT_EQ(s.slideActive, 0);
     }},
    {"DigitTogglesHoldWhileHolding",
     Holding,
     {kKeyDigit1 + 2},
     [](const GameState& s) {
         // The third digit key toggles the third hold and asks for the HOLD labels to be drawn
         // again.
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
         // Raw keypad codes reach OnKeyDown here unmapped, and they hold nothing.
         EXPECT_EQ(s.holdFlag1 + s.holdFlag2 + s.holdFlag3 + s.holdFlag4 + s.holdFlag5, 0);
         EXPECT_EQ(s.holdLabelsPending, 1) << "any key while holding asks for a redraw";
     }},
    {"SpaceAndBackspaceWhileHoldingChangeNothing",
     Holding,
     {kKeySpace, kKeyBackspace},
     [](const GameState& s) {
         // While holding, neither staking nor collecting has any effect.
         EXPECT_EQ(s.stake, 10);
         EXPECT_EQ(s.credit, 990);
         EXPECT_EQ(s.handPhase, 1);
         EXPECT_EQ(s.holdFlag1, 0);
     }},
    {"EnterWhileHoldingDraws",
     Holding,
     {kKeyEnter},
     [](const GameState& s) {
         // Enter draws: phase 2 and a new slide.
         EXPECT_EQ(s.handPhase, 2);
         EXPECT_EQ(s.slideActive, 1);
     }},
    {"DigitsDuringTheSlideHoldNothing",
     [](GameState& s) {
         Holding(s);
         // A slide in progress at sequence step 2 blocks both the holds and the draw.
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
         // An odd win of 15 risks the larger half, 8, and returns 7 to credit (100 to 107); the
         // full 15 stays in the text and the odd flag is set.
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
         // An even win of 14 risks 7 and returns 7.
         EXPECT_EQ(s.stake, 7);
         EXPECT_EQ(s.credit, 107);
     }},
    {"Key3RisksTheWholeWin",
     WinWaiting(40, 100),
     {kKeyDigit3},
     [](const GameState& s) {
         // Key 3 risks the whole 40 and returns nothing.
         EXPECT_EQ(s.stake, 40);
         EXPECT_EQ(s.credit, 100);
         EXPECT_EQ(s.doubleUpState, 1);
     }},
    {"Key5NeedsTheCreditToCoverTheWin",
     WinWaiting(40, 39),
     {kKeyDigit5},
     [](const GameState& s) {
         // Key 5 needs credit at least equal to the win; 39 against 40 refuses it.
         EXPECT_EQ(s.stake, 40);
         EXPECT_EQ(s.credit, 39);
         EXPECT_EQ(s.doubleUpState, 0);
     }},
    {"Key5DoublesTheRisk",
     WinWaiting(40, 40),
     {kKeyDigit5},
     [](const GameState& s) {
         // With 40 of credit, key 5 moves all of it into the stake, which gives 80 at risk.
         EXPECT_EQ(s.stake, 80);
         EXPECT_EQ(s.credit, 0);
         EXPECT_EQ(s.doubleUpState, 1);
     }},
    {"ArmingKeyDuringTheWinPauseEndsThePause",
     [](GameState& s) {
         // A win pause in progress, with the sequence at step 30.
         s.stake = 20;
         s.winPauseActive = 1;
         s.sequenceStep = 30;
     },
     {kKeyDigit3},
     [](const GameState& s) {
         // The arming key cuts the pause short, back to the waiting step, and arms in the same
         // press.
         EXPECT_EQ(s.sequenceStep, 1);
         EXPECT_EQ(s.doubleUpState, 1);
     }},
    {"BackspaceCollectsAWaitingWin",
     WinWaiting(40, 100),
     {kKeyBackspace},
     [](const GameState& s) {
         // Backspace starts the collect count at its first step.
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
         // Armed, Backspace drops the guess and collects the win instead.
         EXPECT_EQ(s.doubleUpState, 0);
         EXPECT_EQ(s.collectActive, 1);
     }},
    {"GuessKeysSettleInTheSamePress",
     [](GameState& s) {
         WinWaiting(40, 100)(s);
         s.doubleUpState = 1;
         // A double-up tick part way through, which the guess must also clear.
         s.doubleUpTick = 7;
     },
     {kKeyEnter},
     [](const GameState& s) {
         // A guess key while armed settles in the same press, leaving no choice or tick behind.
         EXPECT_EQ(s.doubleUpState, 0);
         EXPECT_EQ(s.doubleUpChoice, 0) << "cleared at the end of the main rule";
         EXPECT_EQ(s.doubleUpTick, 0);
     }},
};

// Test names come from the case names, which are valid identifiers.
INSTANTIATE_TEST_SUITE_P(Betting, KeyRules, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return info.param.name; });

// The draws that fill free positions with `cards` in turn: the lots, then the
// cards. A joker's position still draws a card, a heart from the king down,
// which the hands here leave alone.
void QueueCards(TestMachine& t, const std::vector<int>& cards) {
    // Every position takes two fractions: first all the lots, out of 39, then all the cards, out
    // of 52. Each value sits midway in its slice; card 14, for example, gives 13.5/52, between
    // 13/52 and 14/52.
    constexpr int kPlainLot = 20;  // any lot but the joker's
    for (int card : cards)
        t.platform.fractions.push_back(((card == kJoker ? kJokerLot : kPlainLot) - 0.5) / 39);
    // The first joker's card is 52, the next 51, and so on.
    int spare = 52;
    for (int card : cards)
        t.platform.fractions.push_back(((card == kJoker ? spare-- : card) - 0.5) / 52);
}

// The draws that deal `hand` ("Jk 3S 3C 9D 9H") into five free positions.
void QueueHand(TestMachine& t, std::string_view hand) {
    std::string error;
    // An unreadable hand fails here with the parser's error, and the ASSERT returns before
    // anything is queued.
    std::optional<HandCards> cards = ParseHand(hand, error);
    ASSERT_TRUE(cards) << error;
    QueueCards(t, {cards->begin(), cards->end()});
}

// Ticks until the slide in progress has ended; its evaluation, HOLD labels
// and settlement come in that same tick.
void FinishSlide(TestMachine& t) {
    // Always at least one tick, then more while the slide runs, capped at 100 so that a stuck
    // slide fails instead of hanging.
    for (int tick = 0; tick < 100 && (tick == 0 || t.s().slideActive == 1); ++tick)
        t.Tick();
}

// One unit staked and `hand` dealt, evaluated and waiting for holds.
void Deal(TestMachine& t, std::string_view hand) {
    QueueHand(t, hand);
    // One unit staked, then dealt.
    t.Press({kKeySpace, kKeyEnter});
    FinishSlide(t);
}

// The hand is drawn with every card kept, so that it is evaluated once more;
// a win is collected, leaving the table ready for the next stake.
void KeepAllAndFinish(TestMachine& t) {
    // Presses the digit for each position not already held, so that all five are kept.
    for (int p = 1; p <= 5; ++p)
        if (HoldFlag(t.s(), p) != 1) t.Press({kKeyDigit1 + p - 1});
    t.Press({kKeyEnter});
    FinishSlide(t);
    // Collects any win, then ticks (at most 2000) until the stake is gone and the collect has
    // ended.
    if (t.s().stake > 0) t.Press({kKeyBackspace});
    for (int tick = 0; tick < 2000 && (t.s().stake > 0 || t.s().collectActive == 1); ++tick)
        t.Tick();
}

// What an evaluation leaves in the record: the class, the marks and its
// working values.
auto Evaluation(const GameState& s) {
    // A tuple, so a single comparison checks every field and the failure prints them all.
    return std::tuple{s.handClass,      s.pairCount,         s.groupSize,    s.jokerCount,
                      s.sortedRank1,    s.sortedRank2,       s.sortedRank3,  s.sortedRank4,
                      s.sortedRank5,    s.sortSlot,          s.straightMark, s.flushMark,
                      s.eightCount,     s.straightDrawFound, s.dropHighest,  s.discardPosition,
                      s.flushDrawGroup, s.holdFlag1,         s.holdFlag2,    s.holdFlag3,
                      s.holdFlag4,      s.holdFlag5};
}

struct SecondHandCase {
    const char* name;
    const char* first;
    const char* second;
    // `marks` are the hold flags the evaluation sets on the second hand as dealt.
    Whole handClass;  // of the second hand as dealt
    std::array<Whole, 5> marks;
};

// The evaluation adds to its working values in the record; each key press
// clears them, so the hand before, evaluated twice, must leave no trace.
TEST(KeyPreamble, EachDealIsEvaluatedAsIfNothingCameBefore) {
    // Each first hand leaves one working value behind that would mislead the evaluation of the
    // second hand; the name says which one.
    const SecondHandCase cases[] = {
        {"a won class", "KS KC 4D 9D 2C", "3S 3C 8D QS 2D", 0, {1, 1, 0, 0, 0}},
        {"a pair's count", "KS KC 4D 9D 2C", "Jk 2S 7C 9S QD", 1, {1, 0, 0, 0, 0}},
        {"a joker's count", "Jk 2S 7C 9S QD", "KS KC 4D 9D 2C", 1, {1, 1, 0, 0, 0}},
        {"a triple's group", "5S 5C 5D KS 2C", "Jk 2S 7C 9S QD", 1, {1, 0, 0, 0, 0}},
        {"a filled sort slot", "Jk 2S 7C 9S QD", "Jk 5S 5C 6D 7H", 3, {1, 1, 1, 0, 0}},
        {"a straight's mark", "4S 5C 6D 7H 8S", "2C 3C 9C JC KC", 5, {1, 1, 1, 1, 1}},
        {"a flush's mark", "2C 5C 9C JC KC", "4D 5D 6S 7S 8D", 4, {1, 1, 1, 1, 1}},
        {"a flush draw", "2S 5S 9S JS KD", "2D 6C 9D JD KC", 0, {0, 0, 0, 0, 0}},
        {"a straight draw's discard", "4S 5C 6D 7C KS", "2D 6C 9D JD KC", 0, {0, 0, 0, 0, 0}},
        {"a joker's straight draw", "Jk 5S 6C 7D KS", "2D 8C 9D JD KC", 0, {0, 0, 0, 0, 0}},
    };
    for (const SecondHandCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": " + c.first + ", then " + c.second);
        TestMachine t;
        Deal(t, c.first);
        // Playing the first hand out evaluates it twice, once dealt and once drawn.
        KeepAllAndFinish(t);
        Deal(t, c.second);
        const GameState& s = t.s();
        std::string error;
        // The second hand must be dealt as queued, or the case would test nothing.
        ASSERT_EQ((std::array{s.card1, s.card2, s.card3, s.card4, s.card5}),
                  ParseHand(c.second, error));
        EXPECT_EQ(s.handPhase, 1);
        EXPECT_EQ(s.handClass, c.handClass);
        EXPECT_EQ((std::array{s.holdFlag1, s.holdFlag2, s.holdFlag3, s.holdFlag4, s.holdFlag5}),
                  c.marks);
        // A fresh machine that dealt only the second hand gives the reference evaluation.
        TestMachine fresh;
        Deal(fresh, c.second);
        EXPECT_EQ(Evaluation(s), Evaluation(fresh.s())) << "as the hand dealt first in a run";
    }
}

TEST(KeyPreamble, TheKeyAfterTheSpaceThatDealsDoesNotDealAgain) {
    TestMachine t;
    t.Press({kKeyLetterA});
    // At 149, the next Space reaches the limit and deals.
    t.s().stake = 149;
    QueueHand(t, "KS KC 4D 9D 2C");
    t.Press({kKeySpace});
    // In these hands KS is card 13 and 2C is card 15.
    ASSERT_EQ(t.s().card1, 13) << "the stake limit dealt";
    // The press after the dealing Space must leave the dealt cards in place.
    t.Press({kKeyLetterA});
    EXPECT_EQ(t.s().card1, 13);
    EXPECT_EQ(t.s().card5, 15);
}

TEST(KeyPreamble, AHoldKeyAndTheDrawBetweenTwoTicksStillPayTheDraw) {
    TestMachine t;
    Deal(t, "KS KC 4D 9D 2C");  // the kings marked
    // The two free positions take cards 4 and 17, 4S and 4C.
    QueueCards(t, {4, 17});     // 4S 4C: kings full
    // Key 3 adds 4D to the marked kings, and Enter comes before any tick settles that hold, yet
    // the draw still keeps it: kings full, class 6, with the stake showing 10 afterwards.
    t.Press({kKeyDigit3, kKeyEnter});
    FinishSlide(t);
    EXPECT_EQ(t.s().handPhase, 0);
    EXPECT_EQ(t.s().handClass, 6);
    EXPECT_EQ(t.s().stake, 10);
}

TEST(KeyFirstPress, ARunsFirstDealOpensFromTheFirstPosition) {
    TestMachine t;
    QueueHand(t, "KS KC 4D 9D 2C");
    t.Press({kKeySpace, kKeyEnter});
    t.Tick();
    // One tick after the deal, the first position's card is already visible and opening, at width
    // 350.
    EXPECT_TRUE(t.element(CardElem(13)).visible);
    EXPECT_EQ(t.element(CardElem(13)).width, 350);
}

TEST(KeyFirstPress, LaterKeysLeaveASlideInProgressAlone) {
    TestMachine t;
    QueueHand(t, "KS KC 4D 9D 2C");
    t.Press({kKeySpace, kKeyEnter});
    t.Tick(7);  // the second position has begun to open
    t.Press({kKeyLetterA});
    t.Tick();
    // The press must not restart the slide, so the second card keeps opening to its full width.
    EXPECT_EQ(t.element(CardElem(26)).width, 700) << "the second position opens on";
}

TEST(KeyFirstPress, AResumedPoolAndHistoryOutliveIt) {
    TestMachine t;
    // A pool value and a history entry that the save must carry over.
    t.s().wPool = 123;
    History(t.s(), 3) = 17;
    t.Press({kKeyEsc});
    t.Restart(/*resume=*/true);
    ASSERT_EQ(t.s().wPool, 123) << "resumed";
    // The first press after the resume must not reset what was resumed.
    t.Press({kKeyLetterA});
    EXPECT_EQ(t.s().wPool, 123);
    EXPECT_EQ(History(t.s(), 3), 17);
}

TEST(KeyMeters, EveryPressEndsWithBothMetersShown) {
    // Includes 0, a code no rule handles, to show that the meters are shown for any press.
    for (int key : {kKeyLetterA, kKeySpace, kKeyEnter, kKeyBackspace, kKeyDigit1, kKeypad1, 0}) {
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
    // A table left showing other elements and a highlighted row, which the reset must undo.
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
    // The priming press, so that only the Space below can reset the table.
    t.Press({kKeyLetterA});
    WinWaiting(40, 100)(t.s());
    SetBackColour(t.m.screen, Elem::LabelR6, PaletteColour(6));
    t.Press({kKeySpace});
    EXPECT_EQ(t.element(Elem::LabelR6).back, PaletteColour(6));
}

TEST(KeyRulesTable, SpaceShowsThePayAmountsForTheStake) {
    TestMachine t;
    t.Press({kKeySpace, kKeySpace});
    // At stake 2 the first row shows 2 and the eleventh 1600, 1 and 800 a unit.
    EXPECT_EQ(t.element(Elem::LabelR1).caption, "2");
    EXPECT_EQ(t.element(Elem::LabelR11).caption, "1600");
}

TEST(KeyRulesEsc, EscEndsTheProgramAndNothingRunsAfterIt) {
    TestMachine t;
    // Esc both ends the machine and asks the platform to quit.
    t.Press({kKeyEsc});
    EXPECT_TRUE(t.m.ended);
    EXPECT_TRUE(t.platform.quit);
    int keys = t.s().keyCount;
    t.Press({kKeySpace});
    t.Tick();
    // Once ended, later presses and ticks change nothing, not even the key count.
    EXPECT_EQ(t.s().keyCount, keys);
    EXPECT_EQ(t.s().stake, 0);
}

}  // namespace
}  // namespace quibo::testing
