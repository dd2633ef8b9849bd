// The N and W pools: the W pool's share of every lost guess, the award test
// after each double-up card, and moving amounts a step at a time.
#pragma once

#include "core/machine.h"

namespace quibo {

// A won guess adds this to the N pool.
inline constexpr Money kNPoolPerWonGuess = 400;
// A stake this large after a guess awards the N pool.
inline constexpr Money kNPoolAwardStake = 5000;
// A won guess doubles the stake: from this stake on, winning it awards the N pool.
inline constexpr Money kNPoolWithinOneWin = (kNPoolAwardStake + 1) / 2;
// The W pool pays once it holds this much.
inline constexpr Money kWPoolAward = 300;

// A tenth of the lost amount; units digits wait in wPoolUnits until they make ten.
void AccrueWPool(GameState& s);
// A stake of kNPoolAwardStake or more awards the N pool; otherwise a W pool of
// kWPoolAward or more pays.
void TestPoolAward(GameState& s);
// Moves `step` from source to target; a remainder smaller than a step follows at once.
void MoveAmount(Money& source, Money& target, Whole step);

}  // namespace quibo
