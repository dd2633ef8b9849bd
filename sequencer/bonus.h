// The 888 bonus: its amount for the stake, shown before each hand.
#pragma once

#include "core/machine.h"

namespace quibo {

// The least stake that plays for an 888 bonus.
inline constexpr Money kBonusLeastStake = 15;

// The 888 bonus a stake plays for: nothing below 15, then 15 a unit up to 100
// and 20 a unit above less 500; 2500 at the top stake.
Money BonusForStake(Money stake);

// Computes bonusAmount from the stake, shows it and hides the pool displays.
void ShowBonus(Machine& m);
// Section 8: banner, colour pulse and count of the bonus into the stake.
void BonusTick(Machine& m);

}  // namespace quibo
