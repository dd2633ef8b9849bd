// The `analyze` subcommand of quibo-cli: its options and its run.
#pragma once

#include "tools/command.h"

namespace quibo::analyze {

// `analyze [--strategy machine|optimal] [--stake N] [--threads N] [--json]`;
// with the best holds it reports the machine's suggestion beside them.
Command AnalyzeCommand(CLI::App& app);

}  // namespace quibo::analyze
