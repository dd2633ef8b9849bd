// The meters as an operator reads them, in one order with one name each:
// the F2 meters page, quibo-cli meters and its JSON all read this list, so
// a meter is never called two things.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "journal/records.h"

namespace quibo {

enum class MeterUnit {
    Count,         // games, hits, runs
    Credits,       // whole credits
    Minutes,       // held in milliseconds
    Percent,       // a share, 1 for 100%
    CreditsPlaces  // credits with two decimal places
};

// None: nothing to show yet (the return kept before any hand is judged).
using MeterValue = std::variant<std::monostate, std::int64_t, double>;

struct MeterReading {
    std::string name;  // English; the window letters it (context "Meters")
    std::string key;   // its JSON key
    MeterUnit unit;
    MeterValue value;
};

std::vector<MeterReading> MeterReadings(const Meters& meters);

// The value as quibo-cli prints it: "1234", "12 min", "235.41 %", "-".
std::string MeterValueText(const MeterReading& reading);

}  // namespace quibo
