#include "tools/strategy/built_in_charts.h"

#include <gmpxx.h>

#include "core/game_state.h"
#include "sequencer/bonus.h"
#include "tools/analyze/analyze.h"
#include "tools/strategy/chart_search.h"

namespace quibo::analyze {

namespace {

// Two stakes pay alike per unit when their bonuses are in the stakes' ratio.
bool SamePayPerUnit(int a, int b) {
    return BonusForStake(a) * b == BonusForStake(b) * a;
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

}  // namespace

std::vector<StakeRun> ChartStakeRuns() {
    std::vector<StakeRun> runs;
    StakeRun alone{0, 0};
    for (int from = 1; from <= kStakeLimit;) {
        int to = from;
        while (to < kStakeLimit && SamePayPerUnit(from, to + 1))
            ++to;
        if (to > from)
            runs.push_back({from, to});
        else
            alone = {alone.from > 0 ? alone.from : from, to};
        from = to + 1;
    }
    if (alone.from > 0) runs.push_back(alone);
    return runs;
}

std::string BuiltInChartsHeader(const FinalHandTables& tables, int threads, int maxLines) {
    const Deck deck = FullDeck();
    std::string charts;
    for (const StakeRun& run : ChartStakeRuns()) {
        const int stake = run.to;
        const StrategyChart chart =
            DeriveChart(tables, deck, {.stake = stake, .threads = threads, .maxLines = maxLines}, 0)
                .chart;
        charts += "    {" + std::to_string(run.from) + ", " + std::to_string(run.to) + ", {";
        for (std::uint32_t line : chart.lines)
            charts += std::to_string(line) + "u, ";
        auto figure = [&](Strategy strategy, const StrategyChart* played) {
            return Quoted(DecimalText(
                AnalyzeAtStake(tables, strategy, stake, threads, played).returnToPlayer));
        };
        const bool samePay = SamePayPerUnit(run.from, run.to);
        charts += "},\n     " + std::to_string(stake) + ", " + figure(Strategy::Chart, &chart) +
                  ", " + figure(Strategy::Optimal, nullptr) + ", " + (samePay ? "true" : "false") +
                  "},\n";
    }
    return "// Written at build time by quibo-chart-writer; do not edit.\n"
           "#pragma once\n\n"
           "#include <cstdint>\n#include <vector>\n\n"
           "namespace quibo {\n\n"
           "// A chart's lines (pattern ids, the highest first) and the stakes it serves,\n"
           "// with its return per unit staked and that of the best holds, to twelve\n"
           "// places, at the stake it was derived for: at every stake it serves when\n"
           "// they all pay alike per unit.\n"
           "struct BuiltInChart {\n"
           "    int fromStake, toStake;\n"
           "    std::vector<std::uint32_t> lines;\n"
           "    int figuresStake;\n"
           "    const char* chartReturn;\n"
           "    const char* bestReturn;\n"
           "    bool samePayPerUnit;\n"
           "};\n\n"
           "inline const std::vector<BuiltInChart> kBuiltInCharts = {\n" +
           charts +
           "};\n\n"
           "inline const BuiltInChart& BuiltInChartFor(int stake) {\n"
           "    for (const BuiltInChart& chart : kBuiltInCharts)\n"
           "        if (stake >= chart.fromStake && stake <= chart.toStake) return chart;\n"
           "    return kBuiltInCharts.front();\n"
           "}\n\n"
           "}  // namespace quibo\n";
}

}  // namespace quibo::analyze
