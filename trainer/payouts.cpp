/*
 * Sets each hand class's pay to the stake times its pay row's multiplier, then adds the stake's
 * bonus to the eights full when asked.
 */
#include "trainer/payouts.h"

#include "sequencer/bonus.h"

namespace quibo {

Payouts PayoutsAt(int stake, const RowMultipliers& multipliers, bool bonus) {
    Payouts pay{};
    for (int c = 1; c < kHandClassCount; ++c)
        pay[c] = stake * multipliers[PayRowOfClass(c)];
    if (bonus) pay[kEightsFull] += BonusForStake(stake);
    return pay;
}

}  // namespace quibo
