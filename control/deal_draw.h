// The deal-or-draw step of the main key rule.
#pragma once

#include "core/machine.h"

namespace quibo {

// Hides what leaves the table, re-seeds and fills the unheld positions.
void DealOrDraw(Machine& m);

}  // namespace quibo
