#include "core/settlement.h"

#include "core/pay_table.h"
#include "core/pay_table_display.h"

namespace quibo {

void SettleHand(Machine& m) {
    GameState& s = m.state;
    s.lastStake = s.stake;
    if (s.handClass == 0) s.stake = 0;
    if (int row = PayRowOfClass(s.handClass); row > 0) {
        s.stake *= kRowMultiplier[row];
        HighlightRow(m, s.handClass);
    }
    if (s.handClass == 12 && s.bonusAmount > 0) s.bonusActive = 1;
    if (s.stake > 0) {
        s.winPauseActive = 1;
        s.sequenceStep = 50;
    }
    for (int p = 1; p <= 5; ++p) {
        HoldFlag(s, p) = 0;
        SetVisible(m.screen, HoldElem(p), false);
    }
    s.rebetReady = 1;
    s.handPhase = 0;
    SetCaption(m.screen, Elem::LabelN, NumberText(s.stake));
    s.payoutPending = 0;
}

}  // namespace quibo
