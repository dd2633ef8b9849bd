// The charts built into the game and quibo-cli: one for each run of stakes
// whose pay per unit staked is the same (below the 888 bonus, and up to the
// stake where the bonus per unit starts to grow), and one for the stakes
// above, each derived at the highest stake of its run, with its exact return
// and that of the best holds there.
#pragma once

#include <string>
#include <vector>

#include "tools/analyze/final_hands.h"
#include "trainer/strategy_chart.h"

namespace quibo::analyze {

struct StakeRun {
    int from = 1, to = 1;
};

// The stakes in runs of the same pay per unit; the stakes that stand alone
// make one run at the end.
std::vector<StakeRun> ChartStakeRuns();

// The header the game and quibo-cli include, written by quibo-chart-writer.
std::string BuiltInChartsHeader(const FinalHandTables& tables, int threads, int maxLines);

}  // namespace quibo::analyze
