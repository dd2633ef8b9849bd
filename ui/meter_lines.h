// The meters page's lines: each meter's name and value, lettered in the
// player's language.
#pragma once

#include <QString>
#include <vector>

#include "journal/records.h"

namespace quibo {

struct MeterLine {
    QString name;
    QString value;
};
std::vector<MeterLine> MeterLines(const Meters& meters);

// Where line `index` of `count` is lettered at 1x: two columns, the first
// filled first; a value stands in a column of its own within its half.
struct MeterPlace {
    double nameLeft = 0, valueLeft = 0, columnRight = 0, baseline = 0;
};
inline constexpr double kMetersTop = 70;
inline constexpr double kMeterLineHeight = 27;
MeterPlace PlaceOfMeterLine(std::size_t index, std::size_t count);

}  // namespace quibo
