// quibo-cli strategy [--stake S] [--lines N] [--threads T] [--json].
#pragma once

#include "tools/command.h"

namespace quibo::analyze {

Command StrategyCommand(CLI::App& app);

}  // namespace quibo::analyze
