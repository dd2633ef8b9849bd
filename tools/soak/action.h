// The soak's inputs, each one line of a `quibo-cli replay` script (a crash
// three: the crash, the answer Yes and the next start), and how a program of
// the soak was started, which is what a script needs before its `start` to
// start the same way.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quibo::soak {

// Crash: the program killed and the next one started on the same folder,
// answering Yes to the resume question; it needs a journal to recover from.
enum class ActionKind : std::uint8_t { Key, Tick, Clock, DialogKey, DialogOk, DialogCancel, Crash };

struct Action {
    ActionKind kind = ActionKind::Key;
    int code = 0;        // the key code, the number of ticks or the dialog's character code
    double seconds = 0;  // the clock's new reading
};

struct Launch {
    std::optional<std::string> saveFile;  // the bytes of the save file, none when there was none
    double clock = 0;
    std::uint64_t rngState = 0;  // the SplitMix64 state: a script's `rng` seed
};

std::string ReplayLine(const Action& action);
// A crash is recovered only with a journal: its replay needs one too.
bool HoldsACrash(const std::vector<Action>& actions);

// `# comment` lines, then the clock, the rng and the answer to the resume
// question, `start`, one line an action, and a closing `dump`.
std::string ReplayScript(const Launch& launch, const std::vector<Action>& actions,
                         const std::vector<std::string>& comment);

}  // namespace quibo::soak
