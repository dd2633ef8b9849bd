// quibo-cli replay: a script of keys, ticks and dialog events run headless.
#pragma once

#include <filesystem>
#include <functional>
#include <istream>
#include <ostream>

#include "tools/command.h"

namespace quibo {

struct Machine;

inline constexpr int kReplayBadLine = 2;
inline constexpr int kReplayCannotGoOn = 3;

// Runs the script; events and dumps go to out, line-numbered errors to err.
// Returns the exit code: 0, kReplayBadLine or kReplayCannotGoOn.
// `atEnd` sees the machine as the script leaves it, when it was started.
// With `journal` the run is recorded in the save folder's quibo.db as the
// game records it, and each dump is flushed as soon as it is printed. The
// operator's settings are read from `operatorSettings` first, as the game
// reads its own (none when empty).
int RunReplay(std::istream& script, std::ostream& out, std::ostream& err,
              const std::filesystem::path& saveFolder,
              const std::function<void(const Machine&)>& atEnd = {}, bool journal = false,
              const std::filesystem::path& operatorSettings = {});

// `replay [--save-dir DIR] [--journal] [SCRIPT]`: the script from a file or
// standard input, the save folder the program's own unless given, the
// operator's settings the game's.
Command ReplayCommand(CLI::App& app);

}  // namespace quibo
