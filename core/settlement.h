// Settling a drawn hand: the stake becomes the win.
#pragma once

#include "core/machine.h"

namespace quibo {

void SettleHand(Machine& m);

}  // namespace quibo
