// What runs before the game screen is first shown: resume or fresh start.
#pragma once

#include "core/machine.h"

namespace quibo {

inline constexpr int kFreshCredit = 1000;
// A quit with less credit than this deletes the save instead of writing it.
inline constexpr Whole kLeastSavedCredit = 30;

void RunStartUp(Machine& m);

// Esc and closing the window: the money on the table returns to the credit,
// which is kept for the next run; then the program ends.
void SaveAndQuit(Machine& m);

}  // namespace quibo
