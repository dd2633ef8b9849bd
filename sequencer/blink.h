// The blink clock and the blinking prompts.
#pragma once

#include <cmath>

#include "core/machine.h"

namespace quibo {

// Shows the element on whole counter values ending in 1, hides it on those
// ending in 9; every other tick leaves it as it is. Like the last character
// of the counter's decimal text, half steps ("11.5") never match. Inline:
// every tick blinks a prompt.
inline void Blink(Machine& m, Elem id) {
    const double counter = m.state.blinkCounter;
    if (counter != std::floor(counter)) return;
    const long long lastDigit = static_cast<long long>(counter) % 10;
    if (lastDigit == 1) SetVisible(m.screen, id, true);
    if (lastDigit == 9) SetVisible(m.screen, id, false);
}

}  // namespace quibo
