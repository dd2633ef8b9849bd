/*
 * Shrinks a failing list of actions. Chunks are removed at halving sizes, then single actions are
 * removed until a whole pass removes nothing, and last each tick burst is halved while the failure
 * still shows. stillFails returns the actions its rerun ran until the failure showed, which may be
 * shorter than the candidate. That list replaces the current one.
 */
#include "tools/soak/shrink.h"

#include <algorithm>

namespace quibo::soak {
namespace {

// One pass removing each chunk of this size in turn; true when any went.
bool RemoveChunks(std::vector<Action>& actions, std::size_t chunk, const StillFails& stillFails) {
    bool removed = false;
    // The start only moves on when a removal fails to keep the failure. After a success, the same
    // start is tried again on the shorter list.
    for (std::size_t start = 0; start < actions.size();) {
        std::vector<Action> candidate(actions.begin(), actions.begin() + start);
        std::size_t end = std::min(actions.size(), start + chunk);
        candidate.insert(candidate.end(), actions.begin() + end, actions.end());
        if (auto failing = stillFails(candidate)) {
            actions = std::move(*failing);
            removed = true;
        } else {
            start += chunk;
        }
    }
    return removed;
}

void HalveTickBursts(std::vector<Action>& actions, const StillFails& stillFails) {
    for (std::size_t i = 0; i < actions.size(); ++i) {
        while (actions[i].kind == ActionKind::Tick && actions[i].code > 1) {
            std::vector<Action> candidate = actions;
            // Example: a burst of 40 ticks is tried as 20, then 10, and so on. It stops at 1 or at
            // the first halving that no longer fails.
            candidate[i].code /= 2;
            auto failing = stillFails(candidate);
            if (!failing) break;
            actions = std::move(*failing);
            // The returned list may end before position i, which would end the walk.
            if (i >= actions.size()) return;
        }
    }
}

}  // namespace

std::vector<Action> Shrink(std::vector<Action> actions, const StillFails& stillFails) {
    // Example: with 20 actions the chunk sizes are 10, 5 and 2. Size 1 is left to the loop below,
    // which repeats until a pass removes nothing.
    for (std::size_t chunk = std::max<std::size_t>(actions.size() / 2, 1); chunk > 1; chunk /= 2)
        RemoveChunks(actions, chunk, stillFails);
    for (bool removed = true; removed;)
        removed = RemoveChunks(actions, 1, stillFails);
    HalveTickBursts(actions, stillFails);
    return actions;
}

}  // namespace quibo::soak
