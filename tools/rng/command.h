// The `rng` subcommand of quibo-cli: the machine's random source for audits.
#pragma once

#include "tools/command.h"

namespace quibo {

// `rng --raw [--seed S] [--count N]` streams the outputs as raw bytes;
// `rng --cards [--deals N] [--seed S] [--json]` runs the card trial.
Command RngCommand(CLI::App& app);

}  // namespace quibo
