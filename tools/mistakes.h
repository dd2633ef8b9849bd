// quibo-cli mistakes: the costliest hands the trainer judged as mistakes in
// a save folder's journal, as text for people or as JSON.
#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>

#include "tools/command.h"

namespace quibo {

// Exit codes: 0, or 3 when the folder holds no journal that can be read.
int RunMistakes(const std::filesystem::path& saveFolder, std::int64_t last, bool json,
                std::ostream& out, std::ostream& err);

// `mistakes --save-dir DIR [--last N] [--json]`.
Command MistakesCommand(CLI::App& app);

}  // namespace quibo
