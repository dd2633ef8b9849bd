// The double-up: arming, guessing, the history row and the N pool award.
#include <gtest/gtest.h>

#include "control/key_codes.h"
#include "core/cards.h"
#include "core/double_up_states.h"
#include "core/sequence_steps.h"
#include "test_machine.h"

namespace quibo::testing {
namespace {

// A key with no double-up meaning.
constexpr int kOtherKey = kKeyLetterA;

// The middle of the card's band of width 1/52: card 1 gives 0.5/52, card 52 gives 51.5/52, so a
// queued fraction deals exactly that card.
double CardFraction(int card) {
    return (card - 0.5) / 52;
}

struct GuessCase {
    const char* name;
    int guess;
    int card;
    bool wins;
};

TEST(DoubleUpGuess, SmallAndBigAgainstTheCard) {
    const GuessCase cases[] = {
        {"seven wins Small", kKeyEnter, 7, true},     // 7S
        {"seven wins Big", kKeySpace, 20, true},      // 7C
        {"ace is Small", kKeyEnter, 27, true},        // AD
        {"ace loses Big", kKeySpace, 40, false},      // AH
        {"king is Big", kKeySpace, 13, true},         // KS
        {"eight loses Small", kKeyEnter, 47, false},  // 8H
        {"six loses Big", kKeySpace, 6, false},       // 6S
    };
    for (const GuessCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestMachine t;
        // From a waiting win of 40 and an N pool of 400: a won guess doubles both to 80 and 800
        // and keeps the blink counter at 77; a loss zeroes all three.
        t.WinWaiting(40);
        t.s().nPool = 400;
        t.s().blinkCounter = 77;
        t.Gamble(kKeyDigit3, c.guess, c.card);
        const GameState& s = t.s();
        EXPECT_EQ(s.doubleUpCard, c.card);
        EXPECT_EQ(s.doubleUpRank, RankOf(c.card));
        EXPECT_EQ(s.stake, c.wins ? 80 : 0);
        EXPECT_EQ(s.nPool, c.wins ? 800 : 0);
        EXPECT_EQ(s.sequenceStep, c.wins ? kStepWinWaits : kStepIdle) << "a loss idles the table";
        EXPECT_EQ(s.blinkCounter, c.wins ? 77 : 0);
        EXPECT_EQ(s.doubleUpState, kDoubleUpOff);
        EXPECT_EQ(t.element(Elem::goodluck).visible, c.wins);
        EXPECT_EQ(t.element(Elem::thank).visible, !c.wins);
        EXPECT_TRUE(t.element(CardElem(c.card)).visible);
        // The drawn card is shown face up at 830 with the first cover hidden.
        EXPECT_EQ(t.element(CardElem(c.card)).left, 830);
        EXPECT_FALSE(t.element(CoverElem(0)).visible);
        EXPECT_EQ(t.element(Elem::LabelN).caption, c.wins ? "80" : "0");
    }
}

TEST(DoubleUpArming, HidesTheHandAndShowsTheHistoryRow) {
    TestMachine t;
    t.WinWaiting(40);
    GameState& s = t.s();
    s.card1 = 5;
    SetVisible(t.m.screen, CardElem(5), true);
    // Arming shifts the row: 30 enters first, 31 moves second, 32 moves from sixth to seventh, and
    // 33 drops out.
    s.doubleUpCard = 30;  // the card of the last double-up joins the row now
    s.doubleUpHistory1 = 31;
    s.doubleUpHistory6 = 32;
    s.doubleUpHistory7 = 33;
    SetVisible(t.m.screen, CardElem(33), true);
    t.Press({kKeyDigit3});
    EXPECT_FALSE(t.element(CardElem(5)).visible);
    EXPECT_EQ(s.doubleUpHistory1, 30);
    EXPECT_EQ(s.doubleUpHistory2, 31);
    EXPECT_EQ(s.doubleUpHistory7, 32);
    // Each older place sits 800 further left: first at 9200, second at 8400.
    EXPECT_EQ(t.element(CardElem(30)).left, 9200);
    EXPECT_EQ(t.element(CardElem(31)).left, 8400);
    EXPECT_TRUE(t.element(CardElem(31)).visible);
    EXPECT_FALSE(t.element(CardElem(32)).visible) << "the seventh card leaves the row";
    // The last index of stacking[0] is the bottom of the stack; the newer card lies one above the
    // older.
    int bottom = static_cast<int>(t.m.screen.stacking[0].size()) - 1;
    EXPECT_EQ(StackPlace(t.m.screen, CardElem(31)), bottom);
    EXPECT_EQ(StackPlace(t.m.screen, CardElem(30)), bottom - 1) << "newer over older";

    // Digit 2 and the other key while armed must neither shift the row again nor disarm.
    t.Press({kOtherKey, kKeyDigit1 + 1});
    EXPECT_EQ(s.doubleUpHistory1, 30) << "other keys while armed leave the row alone";
    EXPECT_EQ(s.doubleUpHistory2, 31);
    EXPECT_EQ(s.doubleUpState, kDoubleUpArmed);
}

TEST(DoubleUpArming, BackspaceWhileArmedRevealsACardAndCollects) {
    TestMachine t;
    t.WinWaiting(40);
    t.Press({kKeyDigit3});
    // The backspace reveal draws one fraction, so queuing card 12 decides the card shown.
    t.platform.fractions.push_back(CardFraction(12));
    t.Press({kKeyBackspace});
    const GameState& s = t.s();
    EXPECT_EQ(s.doubleUpCard, 12);
    EXPECT_TRUE(t.element(CardElem(12)).visible);
    EXPECT_EQ(s.stake, 40);
    EXPECT_EQ(s.collectActive, 1);
    EXPECT_FALSE(t.element(Elem::goodluck).visible);
    EXPECT_FALSE(t.element(Elem::thank).visible);
    // After 40 ticks the 40 staked is all collected, so credit ends 40 higher at 1040.
    t.Tick(40);
    EXPECT_EQ(s.credit, 1040);
    EXPECT_EQ(s.stake, 0);
    EXPECT_EQ(s.collectActive, 0);
    EXPECT_EQ(s.sequenceStep, kStepIdle);
}

TEST(DoubleUpCardProperty, NeverOneOfTheSixNewestHistoryCardsOverManyDraws) {
    TestMachine t(2026);
    t.WinWaiting(10);
    GameState& s = t.s();
    // Each round resets a waiting win of 10, arms, reads the six newest history cards and guesses,
    // alternating Big and Small; the seed 2026 keeps the 5000 draws the same each run.
    for (int round = 0; round < 5000; ++round) {
        s.stake = 10;
        s.credit = 1000;
        s.sequenceStep = kStepWinWaits;
        s.collectActive = 0;
        t.Press({kKeyDigit3});
        std::array<int, 6> recent{};
        for (int k = 1; k <= 6; ++k)
            recent[k - 1] = History(s, k);
        t.Press({round % 2 ? kKeyEnter : kKeySpace});
        ASSERT_GE(s.doubleUpCard, 1);
        ASSERT_LE(s.doubleUpCard, 52);
        for (int card : recent)
            ASSERT_NE(s.doubleUpCard, card) << "round " << round;
    }
}

TEST(DoubleUpLoss, InsideTheWinPauseEndsThePauseToo) {
    TestMachine t;
    t.WinWaiting(40);
    GameState& s = t.s();
    s.winPauseActive = 1;
    // Step 30 stands inside the win pause; the loss must clear the pause as well as idling.
    s.sequenceStep = 30;
    t.Gamble(kKeyDigit3, kKeyEnter, 13);  // a king: Small loses
    EXPECT_EQ(s.stake, 0);
    EXPECT_EQ(s.sequenceStep, kStepIdle);
    EXPECT_EQ(s.winPauseActive, 0);
    // A later hand: key 1 while holding is a hold key, not a double-up.
    s.stake = 10;
    // With the double-up off again, key 1 during holding sets the first hold and leaves the stake
    // at 10.
    s.handPhase = 1;
    t.Press({kKeyDigit1});
    EXPECT_EQ(s.doubleUpState, kDoubleUpOff);
    EXPECT_EQ(s.holdFlag1, 1);
    EXPECT_EQ(s.stake, 10);
}

TEST(WPool, ALossThatAwardsItIsPaidBeforeTheNextHandCanBeStaked) {
    TestMachine t;
    t.WinWaiting(40);
    GameState& s = t.s();
    s.wPool = 298;
    s.rebetReady = 1;
    s.lastStake = 10;
    t.Gamble(kKeyDigit3, kKeySpace, 2);  // lost: a tenth of 40 lifts the pool to 302
    ASSERT_EQ(s.wPoolPaying, 1);
    ASSERT_EQ(s.collectActive, 1);
    // Credit, stake and pool together must be the same after the payment as before.
    long long money = static_cast<long long>(s.credit) + s.stake + s.wPool;
    // Enter before any tick must not start a hand while wPoolPaying is set.
    t.Press({kKeyEnter});  // before the next tick
    EXPECT_EQ(s.handPhase, 0) << "no hand while the pool is being paid";
    EXPECT_EQ(s.stake, 0);
    t.Tick(1000);
    EXPECT_EQ(s.collectActive, 0);
    EXPECT_EQ(s.sequenceStep, kStepIdle);
    EXPECT_EQ(s.wPool, 0);
    EXPECT_EQ(static_cast<long long>(s.credit) + s.stake, money) << "all of the pool paid";
}

TEST(NPool, AWinReaching5000AwardsItAndALaterLossPaysIt) {
    TestMachine t;
    // Won from 2500, a king wins Big: 5000, with the pool of 400 doubled to 800 as the payout.
    t.WinWaiting(2500);
    GameState& s = t.s();
    s.nPool = 400;
    t.Gamble(kKeyDigit3, kKeySpace, 13);
    EXPECT_EQ(s.stake, 5000);
    EXPECT_EQ(s.nPoolPaying, 1);
    EXPECT_EQ(s.nPoolPayout, 800);
    EXPECT_EQ(s.collectActive, 0) << "the award waits for the player";
    EXPECT_EQ(t.element(Elem::Pool_N).caption, "800");

    // The loss at once starts collecting, but the pool stays at 800 while its payout is under way.
    t.Gamble(kKeyDigit3, kKeySpace, 2);  // a two: Big loses
    EXPECT_EQ(s.stake, 0);
    EXPECT_EQ(s.nPool, 800) << "kept while its payment is under way";
    EXPECT_EQ(s.collectActive, 1) << "a loss with an N pool due collects at once";
    // Nothing is paid for 99 ticks; the hundredth moves one unit from payout to stake.
    t.Tick(99);
    EXPECT_EQ(s.nPoolPayout, 800) << "the payout waits for its blink counter";
    t.Tick();
    EXPECT_EQ(s.stake, 1) << "one unit a tick while countStep is 1";
    EXPECT_EQ(s.nPoolPayout, 799);
}

TEST(NPool, BackspaceZeroesThePoolBeforeTheAwardCopiesIt) {
    TestMachine t;
    t.WinWaiting(5000);
    GameState& s = t.s();
    // Backspace from a waiting 5000 still sets the award, but the pool of 1200 is zeroed first, so
    // the payout copied is 0.
    s.nPool = 1200;
    t.Press({kKeyDigit3});
    t.platform.fractions.push_back(CardFraction(9));
    t.Press({kKeyBackspace});
    EXPECT_EQ(s.nPoolPaying, 1);
    EXPECT_EQ(s.nPoolPayout, 0);
}

TEST(DoubleUpWait, BlinksWarnsAndFlipsTheCardBacks) {
    TestMachine t;
    // 2600 doubled would pass 5000, and a tenth of 2600 lost would lift the W pool from 100 past
    // 300, so both warnings show.
    t.WinWaiting(2600);
    GameState& s = t.s();
    s.nPool = 400;
    s.wPool = 100;
    t.Press({kKeyDigit3});
    // Three ticks at interval 40 show the first card back; five more flip to the second.
    t.Tick(3);
    EXPECT_EQ(s.doubleUpTick, 3);
    EXPECT_EQ(t.m.screen.interval, 40);
    EXPECT_TRUE(t.element(CoverElem(0)).visible);
    EXPECT_FALSE(t.element(CoverElem(1)).visible);
    EXPECT_TRUE(t.element(Elem::N_Pool2).visible) << "a won guess would reach 5000";
    EXPECT_TRUE(t.element(Elem::W_Pool2).visible) << "a lost guess would lift the W pool to 300";
    t.Tick(5);
    EXPECT_FALSE(t.element(CoverElem(0)).visible);
    EXPECT_TRUE(t.element(CoverElem(1)).visible);
    EXPECT_TRUE(t.element(Elem::N_Pool1).visible);
    t.Tick(3);
    EXPECT_EQ(s.doubleUpTick, 1) << "the counter runs 1 to 11 and starts again at 1";
}

}  // namespace
}  // namespace quibo::testing
