/*
 * Matches the holds of a hand against a ranked chart and picks the one the chart keeps. A pattern
 * id is expanded into the forms a chart line may name (its own, and with straights or high cards
 * left open), and the hand's hold takes the first line naming any of them. Among holds on lines,
 * the lowest line wins, then the bigger high-card key, then the bigger worth.
 */
#include "trainer/strategy_chart.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace quibo {

std::optional<int> StrategyChart::LineOf(std::uint32_t pattern) const {
    const PatternForms forms = FormsOf(PatternFromId(pattern));
    std::array<std::uint32_t, 4> ids{};
    for (int f = 0; f < forms.count; ++f)
        ids[f] = PatternId(forms.forms[f]);
    // Lines are scanned from the top, so if both the exact form and an open form are on the chart,
    // the higher of the two lines is the one returned.
    for (int line = 0; line < static_cast<int>(lines.size()); ++line)
        if (std::find(ids.begin(), ids.begin() + forms.count, lines[line]) !=
            ids.begin() + forms.count)
            return line;
    return std::nullopt;
}

std::optional<ChartChoice> ChooseByChart(const StrategyChart& chart,
                                         std::span<const ChartCandidate> candidates) {
    std::optional<ChartChoice> choice;
    for (int i = 0; i < static_cast<int>(candidates.size()); ++i) {
        const std::optional<int> line = chart.LineOf(candidates[i].pattern);
        if (!line) continue;
        // Negating the line makes a smaller line compare larger; with <= a full tie keeps the
        // earlier candidate, so among equal holds the lowest index stays.
        if (choice) {
            const ChartCandidate& kept = candidates[choice->candidate];
            const ChartCandidate& next = candidates[i];
            // A lower line number wins, then higher cards, then the better suits.
            if (std::tuple(-*line, next.highCards, next.worth) <=
                std::tuple(-choice->line, kept.highCards, kept.worth))
                continue;
        }
        choice = ChartChoice{i, *line};
    }
    return choice;
}

std::optional<ChartHold> ChartHoldOf(const StrategyChart& chart, const HandCards& dealt,
                                     const HoldValues& values) {
    std::array<ChartCandidate, 32> candidates;
    for (const HoldValue& hold : values.holds) {
        const KeptCards kept = KeptCardsOf(dealt, hold.marks);
        // Candidates are stored by marks, not in the sorted order of values.holds, so the chosen
        // candidate index is itself the marks returned in ChartHold.
        candidates[hold.marks] = {PatternId(PatternOf(kept)), HighCardsKey(kept), hold.scaled};
    }
    const std::optional<ChartChoice> choice = ChooseByChart(chart, candidates);
    if (!choice) return std::nullopt;
    return ChartHold{choice->candidate, choice->line};
}

}  // namespace quibo
