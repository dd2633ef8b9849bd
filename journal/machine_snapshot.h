// The whole machine as text: every field of the state record and all that the
// logic changed of the screen model since it was created. A hand in play
// comes back from it exactly as it stood, the cards, holds, pay table and
// panels included. The game in progress (what the journal has seen of it)
// travels beside it, so that a resumed game stays one game.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/machine.h"
#include "journal/game_watch.h"

namespace quibo {

std::string MachineSnapshot(const Machine& m, const GameWatch& watch);

// Puts the snapshot's state and screen into `m` (its platform, folders and
// settings stay) and returns the game it carried; nothing, and `m` untouched,
// when the text is not a snapshot this version can read.
std::optional<GameWatch> RestoreMachine(std::string_view snapshot, Machine& m);

}  // namespace quibo
