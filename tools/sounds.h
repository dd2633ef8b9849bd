// quibo-cli sounds: every sound effect written as a WAV file, to listen to.
#pragma once

#include "tools/command.h"

namespace quibo {

// `sounds DIR`.
Command SoundsCommand(CLI::App& app);

}  // namespace quibo
