#include "sequencer/double_up.h"

#include "core/pay_table_display.h"

namespace quibo {

// The card draw and settlement of a guess arrive with the side games.
void RunDoubleUpSteps(Machine&) {}

// The pause after a win; a double-up or collect key cuts it short by setting
// the step to 1, and the next tick ends it here.
void WinPauseTick(Machine& m) {
    GameState& s = m.state;
    SetInterval(m.screen, 50);
    if (s.sequenceStep > 1) s.sequenceStep -= 1;
    if (s.sequenceStep != 1) return;
    s.winPauseActive = 0;
    SetVisible(m.screen, Elem::W_Pool1, true);
    SetVisible(m.screen, Elem::N_Pool1, true);
    SetVisible(m.screen, Elem::Pool_W, true);
    SetCaption(m.screen, Elem::Pool_W, NumberText(s.wPool));
    SetVisible(m.screen, Elem::Pool_N, true);
    // The pool panels lie over the pay table: hide it so they can be seen.
    TbPoint(m, false);
}
void DoubleUpWaitTick(Machine&) {}

}  // namespace quibo
