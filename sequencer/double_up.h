// The double-up: the steps a guess key runs, and the timer's win pause and wait.
#pragma once

#include "core/machine.h"

namespace quibo {

void RunDoubleUpSteps(Machine& m);
void WinPauseTick(Machine& m);      // section 6
void DoubleUpWaitTick(Machine& m);  // section 12

}  // namespace quibo
