// What a key would do if pressed now, found by pressing it on a copy of the
// machine rather than by restating the key rules: the cabinet's buttons are
// lit, and labelled, from this.
#pragma once

#include <span>
#include <vector>

#include "core/machine.h"

namespace quibo {

struct KeyOutcome {
    bool acts = false;          // the game would differ from a press of a key no rule knows
    bool armsDoubleUp = false;  // the press would start a double-up
    bool draws = false;         // the press would draw the hand in play
};

// One outcome per code, in order. The copies run on a quiet platform: no
// message box, no file, no end of the program, the same random numbers.
std::vector<KeyOutcome> ProbeKeys(const Machine& m, std::span<const int> codes);

}  // namespace quibo
