// The blink clock and the blinking prompts.
#pragma once

#include "core/machine.h"

namespace quibo {

// Shows the element on whole counter values ending in 1, hides it on those
// ending in 9; every other tick leaves it as it is. Like the last character
// of the counter's decimal text, half steps ("11.5") never match.
void Blink(Machine& m, Elem id);

}  // namespace quibo
