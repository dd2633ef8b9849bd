// The best hold of a dealt hand with every hold valued at once. Weighed with
// the stake's payouts, the final-hand tables give one number per set of
// cards; the pay of the final hands that keep exactly a hold's dealt cards
// then follows for all holds together by inclusion-exclusion over the
// subsets of the dealt cards, a Möbius transform of 80 steps per joker count.
#pragma once

#include "tools/analyze/holds.h"

namespace quibo::analyze {

class PaidTables {
public:
    PaidTables(const FinalHandTables& tables, const Payouts& pay);

    // The pay summed over the final hands with `jokers` jokers whose regular
    // cards include the subset of this mask (at most 5 - jokers cards).
    std::int64_t Containing(int jokers, const SubsetsOf& subsets, int mask) const {
        const int size = subsets.size[mask];
        if (size == 5 - jokers) return pay_[tables_.ClassOfHand(jokers, subsets, mask)];
        return paid_[jokers][size][subsets.index[mask]];
    }

private:
    const FinalHandTables& tables_;
    Payouts pay_;
    std::array<std::array<std::vector<std::int64_t>, 5>, 6> paid_;
};

// The value of every hold of a dealt hand: [held jokers][mask of its regular
// cards], comparable between the holds of the hand (see ValueOf).
using HoldWorths = std::array<std::array<ExactValue, 32>, 6>;
HoldWorths WorthsOfHolds(const PaidTables& paid, const DealtHand& dealt, int poolSize);

// The hold of `held` jokers and the regular cards of `mask`.
Hold HoldOfMask(const DealtHand& dealt, int mask, int held);

// The first of AllHolds(dealt) of the highest value.
Hold BestHold(const PaidTables& paid, const DealtHand& dealt, int poolSize);

}  // namespace quibo::analyze
