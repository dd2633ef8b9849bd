// The class of a hand from what the evaluator reads of it. Its steps look at
// the ranks, and at the suits only to see whether the real cards share one
// (the flush test; with four jokers the class is fixed whatever it finds), so
// the class follows from the number of jokers, the multiset of real ranks and
// that one fact. The table behind it is filled once by the evaluator itself,
// with the jokers in the first positions.
#pragma once

#include <array>
#include <cstdint>

#include "trainer/subsets.h"

namespace quibo {

// A multiset of ranks (1..13) as a dense key; add the ranks in ascending order.
struct RanksKey {
    int key = 0;
    int size = 0;
    void Add(int rank) {
        key += static_cast<int>(kChoose(rank - 1 + size, size + 1));
        ++size;
    }
};

// Keys of up to five ranks stay below C(17, 5).
inline constexpr int kRanksKeyCount = 6188;

// The classes of the hands of `jokers` jokers and 5 - jokers real cards, by
// [whether there are two or more real cards all of one suit][ranks key].
using ClassesByRanks = std::array<std::array<std::uint8_t, kRanksKeyCount>, 2>;
const ClassesByRanks& ClassesWithJokers(int jokers);

inline int ClassOfRanks(int jokers, const RanksKey& ranks, bool oneSuit) {
    return ClassesWithJokers(jokers)[oneSuit][ranks.key];
}

}  // namespace quibo
