#include "core/evaluator.h"

namespace quibo {

// The classification arrives with the cards; until then it only hands over.
void EvaluateHand(GameState& s) {
    s.evaluatePending = 0;
    s.holdLabelsPending = 1;
}

}  // namespace quibo
