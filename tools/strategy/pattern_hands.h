// Every dealt hand as a chart sees it: for each pattern its holds offer, the
// worth of the one the chart would keep, per unit staked; and the hand's
// chance and best worth. Patterns are numbered densely here.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/analyze/final_hands.h"
#include "tools/analyze/holds.h"
#include "trainer/payouts.h"

namespace quibo::analyze {

struct PatternHands {
    std::vector<std::uint32_t> patternIds;  // by dense number, ascending
    std::vector<DealtHand> dealt;           // one a hand (a suit orbit on the full deck)
    std::vector<double> chance;             // of the hand or its orbit
    std::vector<double> best;               // the best hold's worth per unit
    std::vector<std::uint32_t> begin;       // the hand's offers: [begin[h], begin[h + 1])
    std::vector<std::uint16_t> pattern;     // an offer's dense pattern number
    std::vector<double> worth;              // an offer's worth per unit

    int HandCount() const { return static_cast<int>(dealt.size()); }
    int PatternCount() const { return static_cast<int>(patternIds.size()); }
};

// Hands in the order of the analyzer's walk, whatever the thread count.
PatternHands GatherPatternHands(const FinalHandTables& tables, const Deck& deck, int stake,
                                int threads);

}  // namespace quibo::analyze
