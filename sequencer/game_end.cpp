#include "sequencer/game_end.h"

namespace quibo {

// The endings arrive with the side games.
void CheckGameEnd(Machine&) {}

}  // namespace quibo
