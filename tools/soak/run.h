// One run of the soak: random steps by a careful and a bold player taking
// turns, on a save folder of its own, with every input checked.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "tools/soak/failure.h"
#include "tools/soak/state_properties.h"

namespace quibo::soak {

struct Totals {
    std::uint64_t steps = 0;
    std::uint64_t games = 0;     // programs started fresh or after a game ended
    std::uint64_t restarts = 0;  // Esc, and the program started again resuming
    std::uint64_t crashes = 0;   // the program killed and started again (with a journal)
    std::uint64_t dialogVisits = 0;
    std::uint64_t hands = 0;  // hands settled

    void Add(const Totals& other);
};

struct RunResult {
    Totals totals;
    std::optional<Failure> failure;  // as found, not yet shrunk
};

// Stops at the first violation, or early when `stopped()` says so; adds its
// steps to `stepsDone` as it goes.
RunResult SoakRun(int run, std::uint64_t seed, std::uint64_t steps,
                  const std::vector<StateProperty>& properties, bool journal,
                  std::atomic<std::uint64_t>& stepsDone, const std::function<bool()>& stopped);

}  // namespace quibo::soak
