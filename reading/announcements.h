// What is told as it happens, to a screen reader and the voice alike: of the
// table's parts, those that changed and stand on the screen. A figure the
// machine counts (credit, stake, win, pools, bonus) is told once it has
// stopped moving, never unit by unit; a pay row only as it lights, not as
// the stake rewrites its pay.
#pragma once

#include <vector>

#include "reading/table_reading.h"

namespace quibo {

// Steps a figure stands still before it is told: a count moves it every tick.
inline constexpr int kFigureSettleSteps = 4;

struct Announcer {
    std::vector<TablePart> told;  // each part as last told, or as first read
    std::vector<TablePart> last;  // each part as the last step read it
    std::vector<int> still;       // steps each part has stood as it is
};

// The parts to tell after a step, in the table's order; the first reading
// tells nothing, as the table was there before anyone listened.
std::vector<TablePart> Announce(Announcer& announcer, const std::vector<TablePart>& now);

}  // namespace quibo
