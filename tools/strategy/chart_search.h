// Deriving a strategy chart: every dealt hand's holds are named by pattern
// and valued exactly; then the patterns are ranked so that keeping the
// highest one a hand offers returns as much as it can, and lines are taken
// off, the least worth first, until the chart is short enough to learn.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/analyze/final_hands.h"
#include "tools/analyze/holds.h"
#include "trainer/payouts.h"
#include "trainer/strategy_chart.h"

namespace quibo::analyze {

struct ChartSearchOptions {
    int stake = 1;
    int threads = 1;
    int maxLines = 40;
    // A line that adds less than this to the return per unit staked is not
    // worth learning.
    double leastLineWorth = 1e-6;
};

// A dealt hand the chart keeps something else than the best hold for.
struct ChartException {
    DealtHand dealt;
    double chance = 0;  // of this hand or one of its suit changes
    double loss = 0;    // chance times what the chart's hold gives up, per unit
};

struct DerivedChart {
    StrategyChart chart;
    // Per unit staked, as the search summed them in floating point; the
    // exact figures come from the analyzer.
    double chartReturn = 0;
    double bestReturn = 0;
    std::vector<ChartException> exceptions;  // the costliest first
};

DerivedChart DeriveChart(const FinalHandTables& tables, const Deck& deck,
                         const ChartSearchOptions& options, int exceptionsKept = 10);

}  // namespace quibo::analyze
