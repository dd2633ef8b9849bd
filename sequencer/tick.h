// The timer tick: the only place where anything happens over time.
#pragma once

#include "core/machine.h"

namespace quibo {

// Runs the sixteen sections in order, each behind its gate.
void OnTick(Machine& m);

}  // namespace quibo
