/*
 * Reports the exact return per unit staked of every hold of one dealt hand, as a text table or as
 * JSON. RunHolds joins the card arguments into one line for ParseHand, and ValueHolds values every
 * hold. Both printers mark the machine's suggestion. They also cost that suggestion, and the hold
 * of the built-in strategy chart for the stake, against the best hold. HoldsCommand registers the
 * subcommand, and CLI11 checks the stake's range before the run.
 */
#include "tools/holds.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <memory>

#include <nlohmann/json.hpp>

#include "built_in_charts.h"
#include "core/game_state.h"
#include "sequencer/bonus.h"
#include "tools/eval.h"
#include "trainer/chart_words.h"
#include "trainer/hold_values.h"
#include "trainer/strategy_chart.h"

namespace quibo {

namespace {

// Decimal places shown for returns and costs.
constexpr int kDigits = 10;

// The hold of the chart built in for the stake, and its line.
ChartHold ChartHoldAt(const HandCards& cards, int stake, const HoldValues& values) {
    // The chart is rebuilt from the stake's built-in lines on each call, so it always matches the
    // stake being reported.
    const StrategyChart chart{BuiltInChartFor(stake).lines};
    // ChartHoldOf's result is dereferenced directly, so the built-in chart must yield a hold for
    // every hand.
    return *ChartHoldOf(chart, cards, values);
}

std::string LineText(int stake, const ChartHold& hold) {
    // hold.line indexes the chart's lines from 0, and the reports show it plus one.
    return ChartLineText(BuiltInChartFor(stake).lines[hold.line]);
}

void PrintTable(const HandCards& cards, int stake, const HoldValues& values, std::ostream& out) {
    out << HandText(cards) << " at stake " << stake << " (" << BonusText(stake)
        << "): the return of each hold per unit staked\n";
    // snprintf cuts any row at 400 bytes; %-14s pads a column to at least 14 characters but never
    // shortens it.
    char line[400];
    std::snprintf(line, sizeof line, "%-5s  %-14s  %-14s  %s\n", "hold", "kept", "return",
                  "exactly");
    out << line;
    // Rows follow the order of values.holds, and the machine's suggested hold gets an arrow.
    for (const HoldValue& hold : values.holds) {
        std::snprintf(line, sizeof line, "%-5s  %-14s  %-14s  %s%s\n",
                      MarksText(hold.marks).c_str(), KeptText(cards, hold.marks).c_str(),
                      FractionDecimal(hold.perUnit, kDigits).c_str(),
                      FractionText(hold.perUnit).c_str(),
                      hold.marks == values.suggested ? "  <- machine" : "");
        out << line;
    }
    // costOfSuggestion is how far the machine's hold falls below the best hold's return per unit.
    out << "the machine holds " << MarksText(values.suggested) << ", "
        << FractionDecimal(values.costOfSuggestion, kDigits) << " ("
        << FractionText(values.costOfSuggestion) << ") below the best\n";
    const ChartHold chart = ChartHoldAt(cards, stake, values);
    // The chart's hold is costed the same way, by comparing its marks against the best hold.
    const Fraction chartCost = CostAgainstBest(values, chart.marks);
    out << "the strategy chart holds " << MarksText(chart.marks) << " (line " << chart.line + 1
        << ": " << LineText(stake, chart) << "), " << FractionDecimal(chartCost, kDigits) << " ("
        << FractionText(chartCost) << ") below the best\n";
}

void PrintJson(const HandCards& cards, int stake, const HoldValues& values, std::ostream& out) {
    nlohmann::ordered_json holds = nlohmann::ordered_json::array();
    // "return" gives a double for quick reading, while "returnExact" keeps the exact fraction as
    // text.
    for (const HoldValue& hold : values.holds)
        holds.push_back({{"hold", MarksText(hold.marks)},
                         {"kept", KeptText(cards, hold.marks)},
                         {"return", ToDouble(hold.perUnit)},
                         {"returnExact", FractionText(hold.perUnit)},
                         {"machine", hold.marks == values.suggested}});
    nlohmann::ordered_json report = {{"hand", HandText(cards)},
                                     {"stake", stake},
                                     {"bonus", BonusForStake(stake)},
                                     {"holds", holds},
                                     {"machine", MarksText(values.suggested)},
                                     {"machineCost", ToDouble(values.costOfSuggestion)},
                                     {"machineCostExact", FractionText(values.costOfSuggestion)}};
    const ChartHold chart = ChartHoldAt(cards, stake, values);
    const Fraction chartCost = CostAgainstBest(values, chart.marks);
    report["chart"] = {{"hold", MarksText(chart.marks)}, {"kept", KeptText(cards, chart.marks)},
                       {"line", chart.line + 1},         {"lineText", LineText(stake, chart)},
                       {"cost", ToDouble(chartCost)},    {"costExact", FractionText(chartCost)}};
    // Pretty-printed with a two-space indent, where the journal commands print one line.
    out << report.dump(2) << '\n';
}

}  // namespace

std::string BonusText(int stake) {
    const Money bonus = BonusForStake(stake);
    // A stake with no bonus gets 0 from BonusForStake, which is shown as "no 888 bonus".
    return bonus > 0 ? "888 bonus " + std::to_string(bonus) : "no 888 bonus";
}

int RunHolds(const std::vector<std::string>& cards, int stake, bool json, std::ostream& out,
             std::ostream& err) {
    std::string line, error;
    // Joining with spaces makes "AS 2S 3S 4S 5S" as one argument and as five arguments parse the
    // same, and ParseHand skips the trailing space.
    for (const std::string& card : cards)
        line += card + " ";
    auto dealt = ParseHand(line, error);
    // A bad hand is reported with the command's name and exits 2, as eval does.
    if (!dealt) {
        err << "holds: " << error << '\n';
        return 2;
    }
    HoldValues values = ValueHolds(*dealt, stake);
    if (json)
        PrintJson(*dealt, stake, values, out);
    else
        PrintTable(*dealt, stake, values, out);
    return 0;
}

Command HoldsCommand(CLI::App& app) {
    struct Options {
        std::vector<std::string> dealt;
        int stake = 1;
        bool json = false;
    };
    // The options live on the heap, shared with the run closure, because CLI11 writes into them
    // after this function has returned.
    auto o = std::make_shared<Options>();
    CLI::App* command = app.add_subcommand("holds", "The exact return of every hold of one hand");
    command->add_option("CARDS", o->dealt, "Five cards, as one argument or five");
    command
        ->add_option("--stake", o->stake, "Units staked (1 to " + std::to_string(kStakeLimit) + ")")
        ->check(CLI::Range(1, kStakeLimit));
    command->add_flag("--json", o->json, "Print the report as JSON");
    return {command, [o] { return RunHolds(o->dealt, o->stake, o->json, std::cout, std::cerr); }};
}

}  // namespace quibo
