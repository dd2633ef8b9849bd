// The two endings of the game: no money left, or the credit ceiling reached.
#pragma once

#include "core/machine.h"

namespace quibo {

void CheckGameEnd(Machine& m);  // section 16

}  // namespace quibo
