// The N and W pools: the W pool's share of every lost guess, the award test
// after each double-up card, and moving amounts a step at a time.
#pragma once

#include "core/machine.h"

namespace quibo {

// A tenth of the lost amount; units digits wait in wPoolUnits until they make ten.
void AccrueWPool(GameState& s);
// A stake of 5000 or more awards the N pool; otherwise a W pool of 300 or more pays.
void TestPoolAward(GameState& s);
// Moves `step` from source to target; a remainder smaller than a step follows at once.
void MoveAmount(Whole& source, Whole& target, Whole step);

}  // namespace quibo
