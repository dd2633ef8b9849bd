// The double-up: the steps a guess or arming key runs, the pause after a win
// and the wait for Small or Big.
#include "sequencer/double_up.h"

#include <initializer_list>

#include "core/cards.h"
#include "core/double_up_states.h"
#include "core/pay_table_display.h"
#include "core/sequence_steps.h"
#include "core/table_pictures.h"
#include "sequencer/blink.h"
#include "sequencer/pools.h"
#include "sequencer/timer_intervals.h"

namespace quibo {

namespace {

constexpr int kCardLeft = 830;

void ShowOutcome(Machine& m, Elem shown, Elem hidden) {
    SetVisible(m.screen, shown, true);
    SetVisible(m.screen, hidden, false);
}

void DrawAndSettle(Machine& m) {
    GameState& s = m.state;
    s.doubleUpCard = DrawDoubleUpCard(s, *m.platform);
    s.doubleUpRank = RankOf(s.doubleUpCard);
    // A given-up guess only shows the card.
    const bool guessed = s.doubleUpChoice == kGuessSmall || s.doubleUpChoice == kGuessBig;
    const bool won = guessed && GuessWins(s.doubleUpChoice, s.doubleUpRank);
    const bool lost = guessed && !won;
    if (won) {
        s.nPool += kNPoolPerWonGuess;
        s.stake *= 2;
        ShowOutcome(m, Elem::goodluck, Elem::thank);
    }
    if (lost) {
        s.lostStake = s.stake;
        s.stake = 0;
    }
    if (s.stake == 0) {
        ShowOutcome(m, Elem::thank, Elem::goodluck);
        AccrueWPool(s);
    }
    // The one place where money grows without a bound between two ticks.
    LimitMoney(s);
    s.layoutX = kCardLeft;
    SetVisible(m.screen, CoverElem(0), false);
    SetVisible(m.screen, CoverElem(1), false);
    SetLeft(m.screen, CardElem(s.doubleUpCard), kCardLeft);
    SetVisible(m.screen, CardElem(s.doubleUpCard), true);
    SetNumberCaption(m.screen, Elem::Pool_W, s.wPool);
    TestPoolAward(s);
}

void MoveHistoryOn(GameState& s) {
    for (int k = 7; k >= 2; --k)
        History(s, k) = History(s, k - 1);
    History(s, 1) = s.doubleUpCard;
}

// Newest on the right; each sent to the back in turn, so a newer card lies
// over the older one to its left.
void ShowHistoryRow(Machine& m) {
    GameState& s = m.state;
    s.layoutX = 800;
    for (int k = 1; k <= 6; ++k) {
        int card = History(s, k);
        if (card <= 0) continue;
        SetVisible(m.screen, CardElem(card), true);
        SetLeft(m.screen, CardElem(card), 10000 - k * 800);
        SendToBack(m.screen, CardElem(card));
    }
    if (s.doubleUpHistory7 > 0) SetVisible(m.screen, CardElem(s.doubleUpHistory7), false);
}

void IdleAfterLoss(Machine& m) {
    GameState& s = m.state;
    if (s.nPoolPaying != 1 && s.stake == 0) {
        s.nPool = 0;
        // A loss that awards the W pool starts its payout at once: the table
        // is not idle until it is paid, or an Enter before the next tick
        // would stake and deal a hand that the payout then counts away.
        if (s.wPoolPaying != 1) s.sequenceStep = kStepIdle;
        s.blinkCounter = 0;
        // A guess lost inside the win pause must end the pause too, or a later
        // hold key 1, 3 or 5 would arm a double-up in the middle of a hand.
        s.winPauseActive = 0;
    }
    SetNumberCaption(m.screen, Elem::Pool_N, s.nPoolPaying == 1 ? s.nPoolPayout : s.nPool);
}

// Two pictures in one place taking turns: `second` at its ticks, `first` at its tick.
// Standing still, `steady` shows and the other hides.
void Alternate(Machine& m, int tick, Elem first, int firstTick, Elem second,
               std::initializer_list<int> secondTicks, Elem steady) {
    HoldSteady(m.screen, first, steady == first);
    HoldSteady(m.screen, second, steady == second);
    for (int t : secondTicks)
        if (tick == t) ShowOutcome(m, second, first);
    if (tick == firstTick) ShowOutcome(m, first, second);
}

}  // namespace

void RunDoubleUpSteps(Machine& m) {
    GameState& s = m.state;
    s.doubleUpPass += 1;
    if (s.doubleUpTick == 0 && s.doubleUpPass == 1 && s.doubleUpState == kDoubleUpArmed)
        HideHandPictures(m);
    if (s.doubleUpChoice != 0 && s.doubleUpPass == 1) DrawAndSettle(m);
    if (s.doubleUpCard > 0 && s.keysSinceArm == 1 && s.doubleUpState == kDoubleUpArmed &&
        s.doubleUpPass == 1)
        MoveHistoryOn(s);
    if (s.doubleUpTick == 0 && s.doubleUpState == kDoubleUpArmed) ShowHistoryRow(m);
    IdleAfterLoss(m);
    if ((s.stake == 0 && s.nPoolPaying == 1) || s.wPoolPaying == 1) s.collectActive = 1;
}

// The pause after a win; a double-up or collect key cuts it short by setting
// the step to kStepWinWaits, and the next tick ends it here.
void WinPauseTick(Machine& m) {
    GameState& s = m.state;
    SetInterval(m.screen, kWinPauseInterval);
    if (s.sequenceStep > kStepWinWaits) s.sequenceStep -= 1;
    if (s.sequenceStep != kStepWinWaits) return;
    s.winPauseActive = 0;
    SetVisible(m.screen, Elem::W_Pool1, true);
    SetVisible(m.screen, Elem::N_Pool1, true);
    SetVisible(m.screen, Elem::Pool_W, true);
    SetNumberCaption(m.screen, Elem::Pool_W, s.wPool);
    SetVisible(m.screen, Elem::Pool_N, true);
    // The pool panels lie over the pay table: hide it so they can be seen.
    TbPoint(m, false);
}

void DoubleUpWaitTick(Machine& m) {
    GameState& s = m.state;
    SetInterval(m.screen, kDoubleUpWaitInterval);
    SetVisible(m.screen, Elem::goodluck, false);
    SetVisible(m.screen, Elem::thank, false);
    SetVisible(m.screen, Elem::P_135, false);
    Blink(m, Elem::BigSmall);
    s.doubleUpTick += 1;
    // Warn when a lost guess would make the W pool pay, or a won one the N pool.
    if ((s.wPoolUnits + s.stake) / 10 + s.wPool >= kWPoolAward) {
        SetNumberCaption(m.screen, Elem::Pool_W, s.wPool);
        Alternate(m, s.doubleUpTick, Elem::W_Pool1, 6, Elem::W_Pool2, {1, 11}, Elem::W_Pool2);
    }
    if (s.nPool > 0 && s.stake >= kNPoolWithinOneWin)
        Alternate(m, s.doubleUpTick, Elem::N_Pool1, 8, Elem::N_Pool2, {3}, Elem::N_Pool2);
    Alternate(m, s.doubleUpTick, CoverElem(0), 3, CoverElem(1), {8}, CoverElem(0));
    if (s.doubleUpTick == 11) s.doubleUpTick = 1;
}

}  // namespace quibo
