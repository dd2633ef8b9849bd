/*
 * Shows an element on whole blink-counter values ending in 1 and hides it on those ending in 9.
 */
#include "sequencer/blink.h"

#include <cmath>

namespace quibo {

void Blink(Machine& m, Elem id) {
    double counter = m.state.blinkCounter;
    if (counter != std::floor(counter)) return;
    long long lastDigit = static_cast<long long>(counter) % 10;
    if (lastDigit == 1) SetVisible(m.screen, id, true);
    if (lastDigit == 9) SetVisible(m.screen, id, false);
}

}  // namespace quibo
