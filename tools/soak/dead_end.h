// The table is never stuck: from any state the obvious keys and enough ticks
// lead back to staking a new hand, or to the end of the game.
#pragma once

#include <filesystem>

#include "core/machine.h"
#include "tools/scripted_platform.h"

namespace quibo::soak {

// Tried on copies of the machine and its platform, so that the run goes on
// with the same random draws; a game that ends in the trial writes only to
// `scratchFolder`.
bool Recovers(const Machine& machine, const ScriptedPlatform& platform,
              const std::filesystem::path& scratchFolder);

}  // namespace quibo::soak
