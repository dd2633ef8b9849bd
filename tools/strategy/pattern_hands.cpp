/*
 * Gathers every hand the walk deals from the deck, with its chance, its best hold's worth per unit
 * staked, and one offer per chart pattern it can keep. Per-thread results are merged and sorted by
 * jokers, then hand index, so the order does not depend on scheduling. The result is then
 * flattened into dense pattern numbers and per-hand slices of pattern and worth marked by begin.
 */
#include "tools/strategy/pattern_hands.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <numeric>
#include <tuple>

#include "tools/analyze/best_hold.h"
#include "tools/analyze/chart_hold.h"
#include "tools/analyze/dealt_hands.h"
#include "trainer/draw_weights.h"

namespace quibo::analyze {

namespace {

struct Offer {
    std::uint32_t pattern;
    double worth;
};

struct GatheredHand {
    DealtHand dealt;
    double chance = 0;
    double best = 0;
    std::vector<Offer> offers;  // one a pattern, by pattern id
};

// The offers of a hand: of the holds that share a pattern, the one the chart
// would keep. Patterns no chart names are left out.
GatheredHand Gather(const PaidTables& paid, const Deck& deck, const DealtHand& dealt, int stake,
                    double chance) {
    // Cards left to draw from: the deck size less the regular cards dealt.
    const int pool = static_cast<int>(deck.size()) - dealt.regular.size;
    const HoldWorths worths = WorthsOfHolds(paid, dealt, pool);
    const HandCandidates hand = CandidatesOf(deck, dealt, worths);
    // Candidate worths are divided by this to give worth per unit staked.
    const double scale = static_cast<double>(DrawScale(pool)) * stake;
    std::map<std::uint32_t, int> kept;  // pattern id -> candidate
    GatheredHand gathered{dealt, chance, 0, {}};
    for (int c = 0; c < hand.count; ++c) {
        const ChartCandidate& candidate = hand.candidates[c];
        // Every candidate counts toward best, Other patterns too, so best can exceed every offer.
        gathered.best = std::max(gathered.best, static_cast<double>(candidate.worth) / scale);
        const HoldPattern pattern = PatternFromId(candidate.pattern);
        if (pattern.kind == PatternKind::Other) continue;
        const PatternForms forms = FormsOf(pattern);
        for (int f = 0; f < forms.count; ++f) {
            // A candidate may match several forms. Each form keeps the first candidate seen unless
            // a later one has more high cards, or as many and more worth.
            auto [at, fresh] = kept.emplace(PatternId(forms.forms[f]), c);
            const ChartCandidate& other = hand.candidates[at->second];
            if (!fresh && std::tuple(candidate.highCards, candidate.worth) >
                              std::tuple(other.highCards, other.worth))
                at->second = c;
        }
    }
    // The map iterates by id, so offers come out sorted by pattern id.
    for (auto [pattern, c] : kept)
        gathered.offers.push_back({pattern, static_cast<double>(hand.candidates[c].worth) / scale});
    return gathered;
}

std::tuple<int, std::uint32_t> WalkOrder(const DealtHand& dealt) {
    return {dealt.jokers, dealt.regular.Index()};
}

}  // namespace

PatternHands GatherPatternHands(const FinalHandTables& tables, const Deck& deck, int stake,
                                int threads) {
    const PaidTables paid(tables, PayoutsAt(stake));
    const int n = static_cast<int>(deck.size());
    std::vector<std::vector<GatheredHand>> byThread(threads);
    std::atomic<std::uint64_t> walked{0};
    WalkDealtHands(
        DealtWalk{n, threads, deck == FullDeck()},
        [&](int t, const DealtHand& dealt, int orbit) {
            // Each thread appends only to its own vector. The hand's chance is orbit times the
            // chance of one such deal.
            byThread[t].push_back(
                Gather(paid, deck, dealt, stake, orbit * DealChance(n, dealt.jokers)));
        },
        walked);
    std::vector<GatheredHand> hands;
    for (auto& part : byThread)
        std::move(part.begin(), part.end(), std::back_inserter(hands));
    std::sort(hands.begin(), hands.end(), [](const GatheredHand& a, const GatheredHand& b) {
        return WalkOrder(a.dealt) < WalkOrder(b.dealt);
    });

    PatternHands result;
    for (const GatheredHand& hand : hands)
        for (const Offer& offer : hand.offers)
            result.patternIds.push_back(offer.pattern);
    // patternIds becomes the sorted set of ids any hand offers. An offer's dense pattern is its
    // index there, found by binary search.
    std::sort(result.patternIds.begin(), result.patternIds.end());
    result.patternIds.erase(std::unique(result.patternIds.begin(), result.patternIds.end()),
                            result.patternIds.end());
    // begin holds one entry more than there are hands: hand h's offers run from begin[h] up to
    // begin[h+1].
    result.begin.push_back(0);
    for (const GatheredHand& hand : hands) {
        result.dealt.push_back(hand.dealt);
        result.chance.push_back(hand.chance);
        result.best.push_back(hand.best);
        for (const Offer& offer : hand.offers) {
            auto dense =
                std::lower_bound(result.patternIds.begin(), result.patternIds.end(), offer.pattern);
            result.pattern.push_back(static_cast<std::uint16_t>(dense - result.patternIds.begin()));
            result.worth.push_back(offer.worth);
        }
        result.begin.push_back(static_cast<std::uint32_t>(result.pattern.size()));
    }
    return result;
}

}  // namespace quibo::analyze
