// `quibo-cli sessions`: whole runs from a starting credit to the game's end.
#pragma once

#include "tools/command.h"

namespace quibo {

Command SessionsCommand(CLI::App& app);

}  // namespace quibo
