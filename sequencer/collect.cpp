#include "sequencer/collect.h"

namespace quibo {

// The collect phases arrive with the side games.
void CollectTick(Machine&) {}

}  // namespace quibo
