// Every final hand of a deck, counted by hand class under each set of cards
// it contains: the table the analyzer's inclusion-exclusion reads.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/hand_class.h"
#include "tools/parallel.h"
#include "trainer/subsets.h"

namespace quibo::analyze {

using ClassCounts = std::array<std::uint32_t, kHandClassCount>;

// The deck's cards by card index (1..52), ascending; a card's number in the
// analyzer is its place in this list.
using Deck = std::vector<int>;
Deck FullDeck();

// What the class of a hand reads of the deck's cards: each one's rank and
// suit by deck number, and which ranks and suits the deck has.
struct DeckFaces {
    explicit DeckFaces(const Deck& deck);
    std::vector<int> rank, suit;
    std::array<int, 14> cardsOfRank{};
    std::array<std::array<bool, 5>, 14> has{};  // [rank][suit]
};

class FinalHandTables {
public:
    // Filled by `threads` threads, on every core unless told otherwise.
    explicit FinalHandTables(const Deck& deck, int threads = AllCores());

    int DeckSize() const { return static_cast<int>(faces_.rank.size()); }

    // The class of the final hand of `jokers` jokers and the subset of
    // 5 - jokers cards of this mask.
    int ClassOfHand(int jokers, const SubsetsOf& subsets, int mask) const;
    // The final hands with `jokers` jokers whose regular cards include the
    // set of `size` < 5 - jokers cards of this index, by class.
    const ClassCounts& Containing(int jokers, int size, std::uint32_t index) const {
        return counts_[jokers][size][index];
    }

    // Adds sign times the final hands with `jokers` jokers whose regular cards
    // include the subset of this mask (at most 5 - jokers cards), by class.
    void AddContaining(int jokers, const SubsetsOf& subsets, int mask, std::int64_t sign,
                       std::array<std::int64_t, kHandClassCount>& sums) const {
        if (subsets.size[mask] == 5 - jokers) {
            sums[ClassOfHand(jokers, subsets, mask)] += sign;
            return;
        }
        const ClassCounts& counts = Containing(jokers, subsets.size[mask], subsets.index[mask]);
        for (int c = 0; c < kHandClassCount; ++c)
            sums[c] += sign * counts[c];
    }

private:
    DeckFaces faces_;
    // The whole final hands with jokers by index. Five real cards can only
    // be the whole dealt hand, classed when asked: a table of every such hand
    // would take longer to fill than all the questions take.
    std::array<std::vector<std::uint8_t>, 6> classOfHand_;
    // Smaller sets count the hands around them: [jokers][set size][index].
    std::array<std::array<std::vector<ClassCounts>, 5>, 6> counts_;
};

}  // namespace quibo::analyze
