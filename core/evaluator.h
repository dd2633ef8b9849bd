// The hand evaluator: classifies card1..card5 and marks the cards worth keeping.
#pragma once

#include "core/game_state.h"

namespace quibo {

void EvaluateHand(GameState& s);

}  // namespace quibo
