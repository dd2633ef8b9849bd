// quibo-cli replay: a script of keys, ticks and dialog events run headless.
#pragma once

#include <filesystem>
#include <istream>
#include <ostream>

namespace quibo {

inline constexpr int kReplayBadLine = 2;
inline constexpr int kReplayCannotGoOn = 3;

// Runs the script; events and dumps go to out, line-numbered errors to err.
// Returns the exit code: 0, kReplayBadLine or kReplayCannotGoOn.
int RunReplay(std::istream& script, std::ostream& out, std::ostream& err,
              const std::filesystem::path& saveFolder);

}  // namespace quibo
