// The first violation a run found, with the inputs since the program's last
// start that lead to it, and their shrinking to the fewest that still do.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/soak/action.h"
#include "tools/soak/checker.h"
#include "tools/soak/state_properties.h"

namespace quibo::soak {

struct Failure {
    Violation violation;
    int run = 0;
    std::uint64_t step = 0;  // the run's step that found it, counting from 1
    Launch launch;
    std::vector<Action> actions;
    std::size_t unshrunkActions = 0;
    // A rerun of the actions from the launch broke the same property again.
    bool reproduced = false;
};

// The fewest actions that still break the same property when they are rerun
// from the launch through a fresh checker, which starts the program again
// once it quits with Esc, and keeps a journal when the actions hold a crash.
Failure Shrunk(Failure failure, const std::vector<StateProperty>& properties);

}  // namespace quibo::soak
