// The blink clock and the blinking prompts.
#pragma once

#include "core/machine.h"

namespace quibo {

// Shows the element on whole counter values ending in 1, hides it on those
// ending in 9; every other tick leaves it as it is. The test is made on the
// decimal text, so half steps never match.
void Blink(Machine& m, Elem id);

}  // namespace quibo
