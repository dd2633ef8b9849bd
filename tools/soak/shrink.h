// Delta debugging: the fewest inputs that still show a failure.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "tools/soak/action.h"

namespace quibo::soak {

// Runs a candidate: none when it passes, else the part of it that ran until
// it failed (a tick burst cut at the failing tick).
using StillFails = std::function<std::optional<std::vector<Action>>(const std::vector<Action>&)>;

// Removes chunks of halving size while the rest still fails, down to single
// inputs until none can go, then halves tick bursts while they still fail.
// `actions` must fail.
std::vector<Action> Shrink(std::vector<Action> actions, const StillFails& stillFails);

}  // namespace quibo::soak
