// What runs before the game screen is first shown: resume or fresh start.
#pragma once

#include "core/machine.h"

namespace quibo {

inline constexpr int kFreshCredit = 1000;

void RunStartUp(Machine& m);

// Esc: keep the credit for the next run, then end the program.
void SaveAndQuit(Machine& m);

}  // namespace quibo
