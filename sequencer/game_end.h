// The two endings of the game: no money left, or the credit ceiling reached.
#pragma once

#include "core/game_facts.h"
#include "core/machine.h"

namespace quibo {

// Tells the player how the game ended and stops the program.
void EndTheGame(Machine& m, GameEnding ending);

// Inline: every tick ends with it, and almost always nothing has ended.
inline void CheckGameEnd(Machine& m) {  // section 16
    const GameEnding ending = EndingCalledFor(m.state);
    if (ending != GameEnding::None) EndTheGame(m, ending);
}

}  // namespace quibo
