// Random dealt hands for the benchmarks: five distinct cards, each position
// the joker one time in 39, the same hands every run.
#pragma once

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "core/cards.h"
#include "core/evaluator.h"

namespace quibo {

inline std::vector<HandCards> RandomHands(int count) {
    std::mt19937 random(7);
    std::vector<HandCards> hands;
    std::array<int, 52> deck;
    for (int i = 0; i < 52; ++i)
        deck[i] = i + 1;
    for (int n = 0; n < count; ++n) {
        std::shuffle(deck.begin(), deck.end(), random);
        HandCards hand;
        for (int p = 0; p < 5; ++p)
            hand[p] = random() % 39 == 0 ? kJoker : deck[p];
        hands.push_back(hand);
    }
    return hands;
}

}  // namespace quibo
