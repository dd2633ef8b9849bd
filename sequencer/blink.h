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
    HoldSteady(m.screen, id, true);
    const double counter = m.state.blinkCounter;
    // Truncation tells a whole value as floor does, in a few instructions.
    // The counter runs 0..150.5; one beyond the range of long long blinks nothing.
    if (!(std::fabs(counter) < 0x1p63)) return;
    const long long whole = static_cast<long long>(counter);
    if (static_cast<double>(whole) != counter) return;
    const long long lastDigit = whole % 10;
    if (lastDigit == 1) SetVisible(m.screen, id, true);
    if (lastDigit == 9) SetVisible(m.screen, id, false);
}

}  // namespace quibo
