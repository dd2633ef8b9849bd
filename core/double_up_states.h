// The values of doubleUpState.
#pragma once

#include "core/game_state.h"

namespace quibo {

inline constexpr Whole kDoubleUpOff = 0;
inline constexpr Whole kDoubleUpArmed = 1;       // a guess key, Small or Big, settles it
inline constexpr Whole kDoubleUpCollecting = 2;  // the win is being counted: no double-up

}  // namespace quibo
