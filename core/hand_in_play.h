// A hand is in play from its deal until the tick that settles it: the hold
// rule acts only then, Esc does nothing then (a dealt hand cannot be left for
// its stake), and the journal keeps such a hand whole across a crash.
#pragma once

#include "core/game_state.h"

namespace quibo {

inline bool HandInPlay(const GameState& s) {
    return (s.handPhase == 1 || s.handPhase == 2) && s.stake > 0;
}

}  // namespace quibo
