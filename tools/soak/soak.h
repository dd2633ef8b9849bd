// quibo-cli soak: random play at scale, every input checked against the
// machine's properties, the first violation shrunk to a replay script.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "tools/soak/run.h"
#include "tools/soak/state_properties.h"

namespace quibo::soak {

struct SoakOptions {
    std::uint64_t steps = 1000000;
    std::uint64_t seed = 1;
    int threads = 1;
    // Each run keeps a journal in its save folder, as the game does, and the
    // program is now and then killed and started again to recover from it. The
    // journal never changes the machine, so a failure is shrunk without it
    // unless its inputs hold a crash.
    bool journal = false;
    std::vector<StateProperty> properties = MachineProperties();
};

struct SoakResult {
    Totals totals;
    std::optional<Failure> failure;
};

// The steps are split over `threads` runs, run i seeded from the seed and i,
// so what is found does not depend on how the threads are scheduled: when
// several runs find a violation, the one of the lowest run is reported, and
// a violation stops only the runs after its own. `progress` is told the
// steps done so far, from the calling thread.
SoakResult Soak(const SoakOptions& options,
                const std::function<void(std::uint64_t)>& progress = {});

}  // namespace quibo::soak
