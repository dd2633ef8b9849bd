// The pay table: what each row pays, and the amounts it shows for the stake.
#pragma once

#include <array>

#include "core/machine.h"

namespace quibo {

// Multiplier of each pay-table row 1..11 (index 0 pays nothing).
inline constexpr std::array<int, 12> kRowMultiplier = {0,  1,  2,   3,   5,   7,
                                                       10, 60, 100, 200, 400, 800};

// Sets LabelR1..LabelR11 to what the current stake would win on each row.
void ShowPayAmounts(Machine& m);

}  // namespace quibo
