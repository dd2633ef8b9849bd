#include "control/deal_draw.h"

#include "core/cards.h"
#include "core/double_up_states.h"
#include "core/game_facts.h"
#include "core/table_pictures.h"

namespace quibo {

// Shows nothing new: the new cards appear only as the timer slides them in.
void DealOrDraw(Machine& m) {
    GameState& s = m.state;
    for (int p = 1; p <= 5; ++p)
        if (!KeptAtDraw(s, p)) HidePositionPicture(m, p);
    if (s.doubleUpState == kDoubleUpOff) {
        SetVisible(m.screen, CoverElem(0), false);
        SetVisible(m.screen, CoverElem(1), false);
    }
    if (s.handPhase == 1) HideDoubleUpCards(m);
    m.platform->ReseedFromTimeOfDay();
    if (s.doubleUpState == kDoubleUpOff) FillHand(s, *m.platform);
}

}  // namespace quibo
