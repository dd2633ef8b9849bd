// Collecting: the pools, then the stake, counted into the credit a few units a tick.
#pragma once

#include "core/machine.h"

namespace quibo {

void CollectTick(Machine& m);  // section 11

}  // namespace quibo
