// The chances of a draw as integers over one scale per pool. Each replaced
// position turns into a joker with chance 1/39 (the joker lot); the others
// get a set of distinct cards from the pool (the deck less the dealt real
// cards), every set as likely as another.
#pragma once

#include "trainer/subsets.h"

namespace quibo {

inline constexpr int kLots = 39;

// 39^5 times lcm(C(pool, 0..5)): every draw's chance is a whole multiple of
// its inverse.
Int128 DrawScale(int pool);

// The chance that `added` of the `replaced` positions turn into jokers and
// the others receive one given set of cards, times DrawScale(pool); 0 when
// the pool is too small for that many cards. By [replaced][added].
using DrawWeights = std::array<std::array<Int128, 6>, 6>;
const DrawWeights& DrawWeightsOf(int pool);
inline Int128 DrawWeight(int pool, int replaced, int added) {
    return DrawWeightsOf(pool)[replaced][added];
}

}  // namespace quibo
