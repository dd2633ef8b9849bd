// The key-down handler of the game screen.
#pragma once

#include "core/machine.h"

namespace quibo {

// Runs the nineteen key rules in order for one press of this key code.
void OnKeyDown(Machine& m, int key);

}  // namespace quibo
