/*
 * Values every hold of a dealt hand from pay sums stored per subset of regular cards. PaidTables
 * folds each subset's class counts into one pay sum at the given payouts. WorthsOfHolds turns
 * those "containing" sums into "keeps exactly these dealt cards" sums by inclusion-exclusion, then
 * weighs them by the draw chances of the replaced positions and of the jokers among them. BestHold
 * scans the worths, and HoldOfMask turns the winning mask back into cards.
 */
#include "tools/analyze/best_hold.h"

namespace quibo::analyze {

PaidTables::PaidTables(const FinalHandTables& tables, const Payouts& pay)
    : tables_(tables), pay_(pay) {
    const int n = tables.DeckSize();
    // Only sizes below 5 - jokers are stored; a subset of exactly that size is a whole hand,
    // classed directly in Containing, and five jokers store nothing.
    for (int jokers = 0; jokers <= 5; ++jokers)
        for (int size = 0; size < 5 - jokers; ++size) {
            std::vector<std::int64_t>& paid = paid_[jokers][size];
            paid.resize(kChoose(n, size));
            for (std::uint32_t index = 0; index < paid.size(); ++index) {
                const ClassCounts& counts = tables.Containing(jokers, size, index);
                std::int64_t sum = 0;
                for (int c = 0; c < kHandClassCount; ++c)
                    sum += pay[c] * counts[c];
                paid[index] = sum;
            }
        }
}

HoldWorths WorthsOfHolds(const PaidTables& paid, const DealtHand& dealt, int poolSize) {
    const int cards = dealt.regular.size;
    const int subsetCount = 1 << cards;
    const SubsetsOf subsets(dealt.regular);
    // exactly[jokers][mask]: the pay of the final hands with that many jokers
    // whose regular cards include the cards of mask and no other dealt one.
    std::array<std::array<std::int64_t, 32>, 6> exactly{};
    for (int jokers = 0; jokers <= 5; ++jokers) {
        std::array<std::int64_t, 32>& row = exactly[jokers];
        for (int mask = 0; mask < subsetCount; ++mask)
            if (subsets.size[mask] <= 5 - jokers)
                row[mask] = paid.Containing(jokers, subsets, mask);
        // Subtracting supersets one bit at a time leaves, for two dealt cards, row[00] = C(00) -
        // C(01) - C(10) + C(11): the final hands that keep neither card. Masks too large for this
        // joker count stay zero.
        for (int bit = 0; bit < cards; ++bit)
            for (int mask = 0; mask < subsetCount; ++mask)
                if (!(mask & (1 << bit))) row[mask] -= row[mask | (1 << bit)];
    }
    const DrawWeights& weight = DrawWeightsOf(poolSize);
    HoldWorths worths{};
    for (int held = 0; held <= dealt.jokers; ++held)
        for (int mask = 0; mask < subsetCount; ++mask) {
            // Every position not held is redrawn. `added` of the redrawn cards may come up jokers,
            // so the pay is read from the row with held + added jokers.
            const int replaced = 5 - subsets.size[mask] - held;
            ExactValue& value = worths[held][mask];
            for (int added = 0; added <= replaced; ++added)
                value += weight[replaced][added] * exactly[held + added][mask];
        }
    return worths;
}

Hold HoldOfMask(const DealtHand& dealt, int mask, int held) {
    Hold hold;
    hold.jokers = held;
    for (int i = 0; i < dealt.regular.size; ++i)
        if (mask & (1 << i)) hold.regular.Add(dealt.regular.cards[i]);
    return hold;
}

Hold BestHold(const PaidTables& paid, const DealtHand& dealt, int poolSize) {
    const HoldWorths worths = WorthsOfHolds(paid, dealt, poolSize);
    int bestMask = 0, bestJokers = 0;
    for (int mask = 0; mask < 1 << dealt.regular.size; ++mask)
        for (int held = 0; held <= dealt.jokers; ++held)
            if (worths[held][mask] > worths[bestJokers][bestMask]) {
                bestMask = mask;
                bestJokers = held;
            }
    return HoldOfMask(dealt, bestMask, bestJokers);
}

}  // namespace quibo::analyze
