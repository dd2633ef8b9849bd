// A strategy chart: hold patterns ranked best first. A player who keeps the
// pattern of the highest line the dealt hand offers plays by the chart; when
// two holds of the hand share that line, the chart keeps the higher cards.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "trainer/hold_pattern.h"
#include "trainer/hold_values.h"

namespace quibo {

struct StrategyChart {
    std::vector<std::uint32_t> lines;  // pattern ids, the first line ranks highest

    // The first line a hold of this pattern matches, or none.
    std::optional<int> LineOf(std::uint32_t pattern) const;
};

// One hold of a hand as the chart sees it. `worth` only breaks ties between
// holds of one pattern and the same ranks, which differ in suits alone.
struct ChartCandidate {
    std::uint32_t pattern = 0;
    std::uint32_t highCards = 0;  // HighCardsKey of the kept cards
    Int128 worth = 0;
};

struct ChartChoice {
    int candidate = 0;  // index into the candidates
    int line = 0;
};

// The candidate the chart keeps; none when no candidate's pattern is on it.
std::optional<ChartChoice> ChooseByChart(const StrategyChart& chart,
                                         std::span<const ChartCandidate> candidates);

// The chart's hold of a dealt hand (card indices, 0 the joker), as marks of
// its positions, with the worth of every hold already known.
struct ChartHold {
    int marks = 0;
    int line = 0;
};
std::optional<ChartHold> ChartHoldOf(const StrategyChart& chart, const HandCards& dealt,
                                     const HoldValues& values);

}  // namespace quibo
