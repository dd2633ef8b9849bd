// The values of sequenceStep: what the timer is in the middle of. The keys
// stake, deal and draw only at the idle step, and double up or collect a win
// only while it waits; the steps from 2 up name the phase of whichever
// sequence runs.
#pragma once

#include "core/game_state.h"

namespace quibo {

inline constexpr Whole kStepIdle = 0;      // no win stands: stake, deal or draw
inline constexpr Whole kStepWinWaits = 1;  // the win waits for a double-up or collect key

inline constexpr Whole kStepSlide = 2;  // cards slide in

// The 888 bonus: the banner blinks, the amount's colour pulses, then it is
// counted into the stake; each phase follows the one before.
inline constexpr Whole kStepBonusBanner = 2;
inline constexpr Whole kStepBonusPulse = 3;
inline constexpr Whole kStepBonusCount = 4;
static_assert(kStepBonusPulse == kStepBonusBanner + 1 && kStepBonusCount == kStepBonusPulse + 1);

// Collecting counts the stake into the credit, and before it the N and W pools
// into the stake.
inline constexpr Whole kStepCountStake = 2;
inline constexpr Whole kStepCountNPool = 3;
inline constexpr Whole kStepCountWPool = 4;

// A win starts its pause here; each pause tick counts the step down until it
// reaches kStepWinWaits.
inline constexpr Whole kStepWinPause = 50;

}  // namespace quibo
