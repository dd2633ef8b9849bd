// Properties of the machine as it stands, checked after every input. Each
// check returns what is wrong, or an empty text when the property holds.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/machine.h"

namespace quibo::soak {

struct StateProperty {
    std::string name;
    std::function<std::string(const Machine&)> check;
};

// No amount below zero; a hand of valid, distinct cards; card pictures only
// where the hand or the double-up puts them; an 888 bonus counted into a win
// that is neither gambled nor collected meanwhile; the meters showing the money.
std::vector<StateProperty> MachineProperties();

// While the player holds, every tick has brought the HOLD labels in line with
// the counters. Checked after ticks: a key press leaves them to the next one.
std::string HoldLabels(const Machine& m);

}  // namespace quibo::soak
