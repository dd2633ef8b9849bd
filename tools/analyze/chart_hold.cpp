/*
 * Ranks every hold of a dealt hand through a strategy chart. CandidatesOf describes each hold by
 * its kept cards' pattern, its high-card key and its worth, and stores the mask and held jokers at
 * the same index. ChartHoldOfDealt can then turn the chart's chosen index back into a Hold.
 */
#include "tools/analyze/chart_hold.h"

#include <stdexcept>

#include "core/cards.h"

namespace quibo::analyze {

HandCandidates CandidatesOf(const Deck& deck, const DealtHand& dealt, const HoldWorths& worths) {
    HandCandidates hand;
    for (int held = 0; held <= dealt.jokers; ++held)
        for (int mask = 0; mask < 1 << dealt.regular.size; ++mask) {
            KeptCards kept;
            kept.jokers = held;
            for (int i = 0; i < dealt.regular.size; ++i)
                if (mask & (1 << i)) {
                    const int card = deck[dealt.regular.cards[i]];
                    kept.Add(RankOf(card), SuitOf(card));
                }
            // For a five-card hand this is (jokers+1)·2^(5−jokers) holds: 32 with none, 2·16 = 32
            // with one and 3·8 = 24 with two, so 32 slots are enough.
            const int c = hand.count++;
            hand.candidates[c] = {PatternId(PatternOf(kept)), HighCardsKey(kept),
                                  worths[held][mask]};
            hand.mask[c] = mask;
            hand.jokers[c] = held;
        }
    return hand;
}

Hold ChartHoldOfDealt(const StrategyChart& chart, const PaidTables& paid, const Deck& deck,
                      const DealtHand& dealt, int poolSize) {
    const HandCandidates hand = CandidatesOf(deck, dealt, WorthsOfHolds(paid, dealt, poolSize));
    const auto choice = ChooseByChart(
        chart, std::span(hand.candidates.data(), static_cast<std::size_t>(hand.count)));
    if (!choice) throw std::logic_error("the strategy chart names no hold of a dealt hand");
    return HoldOfMask(dealt, hand.mask[choice->candidate], hand.jokers[choice->candidate]);
}

}  // namespace quibo::analyze
