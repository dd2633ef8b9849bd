// The 888 bonus: its amount for the stake, shown before each hand.
#pragma once

#include "core/machine.h"

namespace quibo {

// Computes bonusAmount from the stake, shows it and hides the pool displays.
void ShowBonus(Machine& m);
// Section 8: banner, colour pulse and count of the bonus into the stake.
void BonusTick(Machine& m);

}  // namespace quibo
