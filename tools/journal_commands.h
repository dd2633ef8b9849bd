// quibo-cli recall, meters and events: the save folder's journal read back, as text
// for people or as JSON; the meters with the trainer's all-time grade.
#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>

#include "tools/command.h"

namespace quibo {

// Exit codes: 0, or 3 when the folder holds no journal that can be read.
int RunRecall(const std::filesystem::path& saveFolder, std::int64_t last, bool json,
              std::ostream& out, std::ostream& err);
int RunMeters(const std::filesystem::path& saveFolder, bool json, std::ostream& out,
              std::ostream& err);
int RunEvents(const std::filesystem::path& saveFolder, std::int64_t last, bool json,
              std::ostream& out, std::ostream& err);

// `recall --save-dir DIR [--last N] [--json]`, `meters --save-dir DIR [--json]`
// and `events --save-dir DIR [--last N] [--json]`.
Command RecallCommand(CLI::App& app);
Command MetersCommand(CLI::App& app);
Command EventsCommand(CLI::App& app);

}  // namespace quibo
