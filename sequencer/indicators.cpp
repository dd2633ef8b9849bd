/*
 * Draws the HOLD labels and runs the key prompts: each prompt hides the prompts that no longer
 * apply, then blinks its own. The idle table also clears the hand and double-up cards.
 */
#include "sequencer/indicators.h"

#include <initializer_list>

#include "core/table_pictures.h"
#include "sequencer/blink.h"
#include "sequencer/timer_intervals.h"

namespace quibo {

namespace {
void Hide(Machine& m, std::initializer_list<Elem> ids) {
    for (Elem id : ids)
        SetVisible(m.screen, id, false);
}
}  // namespace

void RedrawHoldLabels(Machine& m) {
    GameState& s = m.state;
    s.holdLabelSpacing = 2200;
    s.holdLabelOrigin = -1700;
    for (int p = 1; p <= 5; ++p) {
        if (HoldFlag(s, p) != 1) continue;
        SetVisible(m.screen, HoldElem(p), true);
        // Each label's left edge is -1700 + p * 2200: position 1 gives 500, position 5 gives 9300.
        SetLeft(m.screen, HoldElem(p), s.holdLabelOrigin + p * s.holdLabelSpacing);
    }
    // A counter of 2 is a hold released by a second press before this tick.
    for (int p = 1; p <= 5; ++p) {
        if (HoldFlag(s, p) != 0 && HoldFlag(s, p) != 2) continue;
        SetVisible(m.screen, HoldElem(p), false);
        HoldFlag(s, p) = 0;
    }
    // This clears its own gate and opens the settlement's, which the tick runs later in this same
    // tick once the hand phase is 2.
    s.holdLabelsPending = 0;
    s.payoutPending = 1;
}

void DoubleUpPrompt(Machine& m) {
    Hide(m, {Elem::holdcard, Elem::BigSmall});
    Blink(m, Elem::P_135);
}

void DealPrompt(Machine& m) {
    Hide(m, {Elem::Space});
    Blink(m, Elem::enter);
}

void HoldPrompt(Machine& m) {
    Hide(m, {Elem::Space, Elem::enter});
    Blink(m, Elem::holdcard);
}

void IdleTable(Machine& m) {
    SetInterval(m.screen, kIdleTableInterval);
    Hide(m, {Elem::holdcard, Elem::BigSmall, Elem::P_135});
    Blink(m, Elem::Space);
    // The tick adds 0.5 to the counter and resets it past 150, so the table is cleared once each
    // cycle, on the tick it equals 100.
    if (m.state.blinkCounter != 100) return;
    HideHandPictures(m);
    HideDoubleUpCards(m);
    Hide(m, {Elem::goodluck, Elem::thank});
    m.state.layoutX = 0;
    m.state.handClass = 0;
}

}  // namespace quibo
