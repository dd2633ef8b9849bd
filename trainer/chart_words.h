// A chart line in words: "4 to a straight flush (2 ways, 1 high)".
// The words are English; a window lettering another language passes its
// own translation of each, so both languages build a line the same way.
#pragma once

#include <functional>
#include <string>

#include "core/lettered.h"
#include "trainer/hold_pattern.h"

namespace quibo {

// Returns the text to show for an English one; it may hold %1 and %2.
using Lettering = std::function<std::string(const char* english)>;
std::string English(const char* english);

std::string ChartLineText(const HoldPattern& pattern, const Lettering& letter = English);
// A chart's line as it stands in the chart: by its pattern's id.
std::string ChartLineText(std::uint32_t patternId, const Lettering& letter = English);

}  // namespace quibo
