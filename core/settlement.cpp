#include "core/settlement.h"

namespace quibo {

// The settlement arrives with the evaluator.
void SettleHand(Machine& m) {
    m.state.payoutPending = 0;
}

}  // namespace quibo
