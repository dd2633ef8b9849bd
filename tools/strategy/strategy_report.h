// quibo-cli strategy: a chart derived for a stake, with its exact return
// against the best holds' and the machine's own suggestions', and the hands
// where it costs the most.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/analyze/analyze.h"
#include "tools/strategy/chart_search.h"
#include "trainer/fraction.h"

namespace quibo::analyze {

// A costly exception worked out exactly at its hand.
struct ExceptionReport {
    HandCards cards{};  // the real cards, then the jokers
    int chartMarks = 0;
    int chartLine = 0;
    int bestMarks = 0;
    Fraction givenUp;   // per unit staked
    double chance = 0;  // of this hand or one with its suits changed
    double loss = 0;    // what it takes from the return, per unit
};

struct StrategyReport {
    int stake = 1;
    DerivedChart derived;
    AnalyzeResult chart, optimal, machine;
    std::vector<ExceptionReport> exceptions;
    double seconds = 0;  // to derive the chart
};

StrategyReport BuildStrategyReport(int stake, int threads, int maxLines);

std::string StrategyText(const StrategyReport& report);
nlohmann::ordered_json StrategyJson(const StrategyReport& report);

}  // namespace quibo::analyze
