#include "sequencer/bonus.h"

namespace quibo {

void ShowBonus(Machine& m) {
    GameState& s = m.state;
    if (s.stake < 15) s.bonusAmount = 0;
    if (s.stake >= 15) s.bonusAmount = 15 * (s.stake - 15) + 225;
    if (s.stake >= 100) s.bonusAmount = 20 * (s.stake - 100) + 1500;
    SetForeColour(m.screen, Elem::Bonus, Rgb{70, 60, 55});
    SetCaption(m.screen, Elem::Bonus, NumberText(s.bonusAmount));
    for (Elem pool :
         {Elem::W_Pool1, Elem::N_Pool1, Elem::W_Pool2, Elem::N_Pool2, Elem::Pool_W, Elem::Pool_N})
        SetVisible(m.screen, pool, false);
}

// The bonus sequence arrives with the side games.
void BonusTick(Machine&) {}

}  // namespace quibo
