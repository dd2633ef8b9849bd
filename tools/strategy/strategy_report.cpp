/*
 * Builds the strategy report for one stake and renders it. BuildStrategyReport derives a chart
 * from freshly built final-hand tables and runs three exact analyses on those same tables: the
 * chart, the best holds and the machine's suggestions. It also works out each exception the
 * derivation found at that exception's own hand. StrategyText and StrategyJson only read the
 * finished report. Both print the same figures, and each gap is the best return less the chart's
 * or the machine's.
 */
#include "tools/strategy/strategy_report.h"

#include <chrono>
#include <cstdio>

#include "core/cards.h"
#include "core/game_facts.h"
#include "sequencer/bonus.h"
#include "tools/eval.h"
#include "tools/holds.h"
#include "trainer/chart_words.h"

namespace quibo::analyze {

namespace {

// Decimal places for the return figures in the text report; the exact rational is printed beside
// each one.
constexpr int kDigits = 12;

// dealt.regular.cards holds indexes into FullDeck(), so each index is mapped back to that deck's
// card.
HandCards CardsOf(const DealtHand& dealt) {
    const Deck deck = FullDeck();
    HandCards cards{};
    for (int i = 0; i < dealt.regular.size; ++i)
        cards[i] = deck[dealt.regular.cards[i]];
    return cards;  // the places past the real cards are jokers
}

// Every hold of the exception's hand is valued afresh, the hold the chart picks there is found
// with its line, and the chart's marks are costed against holds[0], taken here as the best hold.
ExceptionReport Worked(const StrategyChart& chart, int stake, const ChartException& exception) {
    ExceptionReport report;
    report.cards = CardsOf(exception.dealt);
    const HoldValues values = ValueHolds(report.cards, stake);
    const ChartHold hold = *ChartHoldOf(chart, report.cards, values);
    report.chartMarks = hold.marks;
    report.chartLine = hold.line;
    report.bestMarks = values.holds[0].marks;
    report.givenUp = CostAgainstBest(values, hold.marks);
    // Chance and loss come as doubles from the derivation; only givenUp is recomputed exactly
    // here.
    report.chance = exception.chance;
    report.loss = exception.loss;
    return report;
}

std::string LineText(const StrategyChart& chart, int line) {
    return ChartLineText(chart.lines[line]);
}

std::string Percent(const mpq_class& share) {
    return DecimalText(share * 100, 4) + "%";
}

}  // namespace

StrategyReport BuildStrategyReport(int stake, int threads, int maxLines) {
    StrategyReport report;
    report.stake = stake;
    // The timer covers building the tables and deriving the chart, not the three analyses that
    // follow.
    const auto start = std::chrono::steady_clock::now();
    const Deck deck = FullDeck();
    const FinalHandTables tables(deck, threads);
    report.derived = DeriveChart(tables, deck, {stake, threads, maxLines});
    report.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const StrategyChart& chart = report.derived.chart;
    // Only the chart analysis needs the chart; the other two strategies pass nullptr.
    report.chart = AnalyzeAtStake(tables, Strategy::Chart, stake, threads, &chart);
    report.optimal = AnalyzeAtStake(tables, Strategy::Optimal, stake, threads, nullptr);
    report.machine = AnalyzeAtStake(tables, Strategy::Machine, stake, threads, nullptr);
    // Exceptions keep the order the derivation gave them, and the text lists them under
    // "costliest" in that order.
    for (const ChartException& exception : report.derived.exceptions)
        report.exceptions.push_back(Worked(chart, stake, exception));
    return report;
}

std::string StrategyText(const StrategyReport& r) {
    std::string out;
    // Each formatted piece goes through this 300-character buffer, so snprintf cuts anything
    // longer at 299 characters.
    char line[300];
    auto add = [&](const char* format, auto... values) {
        std::snprintf(line, sizeof line, format, values...);
        out += line;
    };
    const StrategyChart& chart = r.derived.chart;
    add("strategy chart for stake %d (%s): %zu lines, derived in %.2f s\n", r.stake,
        BonusText(r.stake).c_str(), chart.lines.size(), r.seconds);
    out +=
        "keep the cards of the highest line the hand offers, a joker counting as any card; "
        "when two holds share the line, keep the higher cards\n";
    // Chart lines are indexed from 0 but printed from 1, the same numbering the exception rows use
    // for "(line N)".
    for (std::size_t i = 0; i < chart.lines.size(); ++i)
        add("%3zu  %s\n", i + 1, LineText(chart, static_cast<int>(i)).c_str());
    // The gaps are exact rationals, zero when a strategy matches the best holds.
    const mpq_class chartGap = r.optimal.returnToPlayer - r.chart.returnToPlayer;
    const mpq_class machineGap = r.optimal.returnToPlayer - r.machine.returnToPlayer;
    // Each figure row shows the name padded to 22, the value rounded to kDigits decimals
    // right-aligned in 16 characters, then the exact fraction as GMP writes it.
    auto figure = [&](const char* name, const mpq_class& value) {
        add("%-22s %16s  exactly %s\n", name, DecimalText(value, kDigits).c_str(),
            value.get_str().c_str());
    };
    out += "return per unit staked\n";
    figure("with the chart", r.chart.returnToPlayer);
    figure("with the best holds", r.optimal.returnToPlayer);
    figure("with the machine's", r.machine.returnToPlayer);
    figure("the chart gives up", chartGap);
    figure("the machine gives up", machineGap);
    // These are ratios of returns shown as percentages, for example a return of 0.98 against a
    // best of 1 prints as 98 with four decimals.
    out += "the chart keeps " + Percent(r.chart.returnToPlayer / r.optimal.returnToPlayer) +
           " of the best return, the machine " +
           Percent(r.machine.returnToPlayer / r.optimal.returnToPlayer) + "\n";
    out +=
        "costliest exceptions (the hand, or one with its suits changed, comes once in N deals)\n";
    add("%-18s  %-18s  %-18s  %-12s  %-12s  %s\n", "dealt", "chart keeps", "best keeps", "gives up",
        "once in", "of the return");
    // The "once in" column is 1 / chance rounded to a whole number: a chance of 0.0001 prints
    // 10000.
    for (const ExceptionReport& e : r.exceptions)
        add("%-18s  %-18s  %-18s  %-12s  %-12.0f  %.8f  (line %d)\n", HandText(e.cards).c_str(),
            KeptText(e.cards, e.chartMarks).c_str(), KeptText(e.cards, e.bestMarks).c_str(),
            FractionDecimal(e.givenUp, 6).c_str(), 1 / e.chance, e.loss, e.chartLine + 1);
    return out;
}

nlohmann::ordered_json StrategyJson(const StrategyReport& r) {
    const StrategyChart& chart = r.derived.chart;
    // Each JSON line carries its 1-based number, its words and the raw pattern id stored in the
    // chart.
    nlohmann::ordered_json lines = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < chart.lines.size(); ++i)
        lines.push_back({{"line", i + 1},
                         {"text", LineText(chart, static_cast<int>(i))},
                         {"pattern", chart.lines[i]}});
    // Each return is given twice: exact as a rational string for checking, and as a double for
    // plotting.
    auto figure = [](const mpq_class& value) {
        return nlohmann::ordered_json{{"exact", value.get_str()}, {"decimal", value.get_d()}};
    };
    nlohmann::ordered_json exceptions = nlohmann::ordered_json::array();
    for (const ExceptionReport& e : r.exceptions)
        exceptions.push_back({{"hand", HandText(e.cards)},
                              {"chartKeeps", KeptText(e.cards, e.chartMarks)},
                              {"chartHold", MarksText(e.chartMarks)},
                              {"chartLine", e.chartLine + 1},
                              {"bestKeeps", KeptText(e.cards, e.bestMarks)},
                              {"bestHold", MarksText(e.bestMarks)},
                              {"givenUp", FractionText(e.givenUp)},
                              {"givenUpDecimal", ToDouble(e.givenUp)},
                              {"chance", e.chance},
                              {"returnLost", e.loss}});
    // The gaps are recomputed here exactly as in the text report.
    return {{"stake", r.stake},
            {"bonus", BonusForStake(r.stake)},
            {"lines", lines},
            {"chartReturn", figure(r.chart.returnToPlayer)},
            {"optimalReturn", figure(r.optimal.returnToPlayer)},
            {"machineReturn", figure(r.machine.returnToPlayer)},
            {"chartGap", figure(r.optimal.returnToPlayer - r.chart.returnToPlayer)},
            {"machineGap", figure(r.optimal.returnToPlayer - r.machine.returnToPlayer)},
            {"exceptions", exceptions},
            {"seconds", r.seconds}};
}

}  // namespace quibo::analyze
