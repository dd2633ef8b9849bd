// The endings of a run worked out without playing it: a chain over the money
// between hands, each hand drawn from the exact chances of the final classes
// with the machine's holds, the stake the player's or what is left, and the
// double-up habit played out on the guess's long-run chance. What the chain cannot hold
// is left out: the W and N pools, the row of six double-up cards and the
// cards the last hand keeps out of the next deal.
#pragma once

#include <array>

#include "core/game_state.h"
#include "core/hand_class.h"
#include "tools/hand_player.h"

namespace quibo {

struct ChainEndings {
    double broke = 0;    // the chance of ending with nothing
    double ceiling = 0;  // of reaching the ceiling
    Money highest = 0;   // the money the chain counts up to; above it broke is below 1e-17
    // What a hand at the full stake pays back a unit, the double-up included.
    double handReturn = 0;
};

// `classChance` by final class, as the analyzer counts them for fresh deals.
ChainEndings ChainFrom(Money start, const PlayPolicy& policy,
                       const std::array<double, kHandClassCount>& classChance);

}  // namespace quibo
