/*
 * Turns the stake into the win once a hand is drawn. A losing hand zeroes the stake, and a paying
 * row multiplies it. A win left above zero starts the win pause, and every hold is then cleared.
 */
#include "core/settlement.h"

#include "core/hand_class.h"
#include "core/pay_table_display.h"
#include "core/sequence_steps.h"

namespace quibo {

void SettleHand(Machine& m) {
    GameState& s = m.state;
    // lastStake keeps the stake as it was before the win replaces it.
    s.lastStake = s.stake;
    if (s.handClass == kNoWin) s.stake = 0;
    if (int row = PayRowOfClass(s.handClass); row > 0) {
        s.stake *= kPayTable[row].multiplier;
        HighlightRow(m, s.handClass);
    }
    // The bonus is armed only on eights full, and only when a bonus amount has built up.
    if (s.handClass == kEightsFull && s.bonusAmount > 0) s.bonusActive = 1;
    if (s.stake > 0) {
        s.winPauseActive = 1;
        s.sequenceStep = kStepWinPause;
    }
    for (int p = 1; p <= 5; ++p) {
        HoldFlag(s, p) = 0;
        SetVisible(m.screen, HoldElem(p), false);
    }
    s.rebetReady = 1;
    s.handPhase = 0;
    SetNumberCaption(m.screen, Elem::LabelN, s.stake);
    s.payoutPending = 0;
}

}  // namespace quibo
