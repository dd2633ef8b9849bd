// The classes by rank against the evaluator itself on every hand of the deck:
// the evaluator must read nothing of the suits but the flush.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/cards.h"
#include "core/evaluator.h"
#include "trainer/rank_classes.h"

namespace quibo {
namespace {

TEST(RankClasses, MatchTheEvaluatorOnEveryHandWithLeadingJokers) {
    for (int jokers = 0; jokers <= 5; ++jokers) {
        int faults = 0;
        ForEachSubset(52, 5 - jokers, [&](const CardSet& regular) {
            HandCards cards;
            cards.fill(kJoker);
            std::array<int, 14> ofRank{};
            for (int i = 0; i < regular.size; ++i) {
                cards[jokers + i] = regular.cards[i] + 1;
                ofRank[RankOf(cards[jokers + i])] += 1;
            }
            RanksKey key;
            for (int rank = 1; rank <= 13; ++rank)
                for (int copy = 0; copy < ofRank[rank]; ++copy)
                    key.Add(rank);
            bool oneSuit = regular.size >= 2 &&
                           std::all_of(cards.begin() + jokers, cards.end(), [&](int card) {
                               return SuitOf(card) == SuitOf(cards[jokers]);
                           });
            if (ClassOfRanks(jokers, key, oneSuit) != EvaluateCards(cards).handClass &&
                ++faults <= 5)
                ADD_FAILURE() << "jokers " << jokers << ", hand index " << regular.Index();
        });
        EXPECT_EQ(faults, 0) << "jokers " << jokers;
    }
}

}  // namespace
}  // namespace quibo
