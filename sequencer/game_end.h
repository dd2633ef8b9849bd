// The two endings of the game: no money left, or the credit ceiling reached.
#pragma once

#include "core/machine.h"

namespace quibo {

// The money on the table (stake and credit) that ends the game as a win.
inline constexpr long long kCreditCeiling = 1500000;

void CheckGameEnd(Machine& m);  // section 16

}  // namespace quibo
