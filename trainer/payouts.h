// What each final hand class pays at a stake: the pay table's row times the
// stake, and the 888 bonus on the eights full where the stake earns one.
#pragma once

#include <array>
#include <cstdint>

#include "core/hand_class.h"

namespace quibo {

// By pay-table row; the eights full pays the full-house row plus the bonus.
using RowMultipliers = std::array<std::int64_t, kPayRowCount + 1>;

constexpr RowMultipliers PayTableMultipliers() {
    RowMultipliers multipliers{};
    for (int row = 0; row <= kPayRowCount; ++row)
        multipliers[row] = kPayTable[row].multiplier;
    return multipliers;
}

using Payouts = std::array<std::int64_t, kHandClassCount>;

Payouts PayoutsAt(int stake, const RowMultipliers& multipliers = PayTableMultipliers(),
                  bool bonus = true);

}  // namespace quibo
