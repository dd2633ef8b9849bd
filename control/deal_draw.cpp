#include "control/deal_draw.h"

namespace quibo {

// The fill of the hand arrives with the cards and the evaluator.
void DealOrDraw(Machine&) {}

}  // namespace quibo
