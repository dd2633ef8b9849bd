// A strategy chart's hold of a dealt hand as the analyzer sees it: every
// hold valued at once (best_hold.h), then named and ranked by the chart.
#pragma once

#include <array>

#include "tools/analyze/best_hold.h"
#include "trainer/strategy_chart.h"

namespace quibo::analyze {

// Every hold of a dealt hand, in the order (held jokers, mask of its regular
// cards), with what the chart reads of it.
struct HandCandidates {
    int count = 0;
    std::array<ChartCandidate, 32> candidates;
    std::array<int, 32> mask{};
    std::array<int, 32> jokers{};
};
HandCandidates CandidatesOf(const Deck& deck, const DealtHand& dealt, const HoldWorths& worths);

// The chart must name a pattern of every hand (a chart that ends with a
// fresh five does).
Hold ChartHoldOfDealt(const StrategyChart& chart, const PaidTables& paid, const Deck& deck,
                      const DealtHand& dealt, int poolSize);

}  // namespace quibo::analyze
