// Every final hand of a deck, counted by hand class under each set of cards
// it contains: the table the analyzer's inclusion-exclusion reads.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/hand_class.h"
#include "trainer/subsets.h"

namespace quibo::analyze {

using ClassCounts = std::array<std::uint32_t, kHandClassCount>;

// The deck's cards by card index (1..52), ascending; a card's number in the
// analyzer is its place in this list.
using Deck = std::vector<int>;
Deck FullDeck();

// The class of a hand of regular cards (deck numbers) and jokers. It does
// not depend on the order of the positions, only on the cards.
int ClassOf(const Deck& deck, const CardSet& regular, int jokers);

class FinalHandTables {
public:
    explicit FinalHandTables(const Deck& deck);

    // Adds sign times the final hands with `jokers` jokers whose regular cards
    // include `subset`, by class.
    void AddContaining(int jokers, const CardSet& subset, std::int64_t sign,
                       std::array<std::int64_t, kHandClassCount>& sums) const {
        if (subset.size == 5 - jokers) {
            sums[classOfHand_[jokers][subset.Index()]] += sign;
            return;
        }
        const ClassCounts& counts = counts_[jokers][subset.size][subset.Index()];
        for (int c = 0; c < kHandClassCount; ++c)
            sums[c] += sign * counts[c];
    }

private:
    // A whole final hand is its own class; smaller sets count the hands
    // around them: [jokers][size of the contained set][its index].
    std::array<std::vector<std::uint8_t>, 6> classOfHand_;
    std::array<std::array<std::vector<ClassCounts>, 6>, 6> counts_;
};

}  // namespace quibo::analyze
