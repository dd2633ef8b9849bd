#include "sequencer/double_up.h"

namespace quibo {

// The card draw and settlement of a guess arrive with the side games.
void RunDoubleUpSteps(Machine&) {}
void WinPauseTick(Machine&) {}
void DoubleUpWaitTick(Machine&) {}

}  // namespace quibo
