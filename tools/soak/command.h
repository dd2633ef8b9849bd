// The `soak` subcommand of quibo-cli: its options and its run.
#pragma once

#include "tools/command.h"

namespace quibo::soak {

// Exit code: 0 no violation, 1 a violation, 2 when the soak cannot run.
Command SoakCommand(CLI::App& app);

}  // namespace quibo::soak
