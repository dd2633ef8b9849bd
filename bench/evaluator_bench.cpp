// EvaluateHand on a fixed set of random hands, jokers included.
#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <vector>

#include "core/cards.h"
#include "core/evaluator.h"

namespace quibo {
namespace {

std::vector<std::array<int, 5>> RandomHands(int count) {
    std::mt19937 random(7);
    std::vector<std::array<int, 5>> hands;
    std::array<int, 52> deck;
    for (int i = 0; i < 52; ++i)
        deck[i] = i + 1;
    for (int n = 0; n < count; ++n) {
        std::shuffle(deck.begin(), deck.end(), random);
        std::array<int, 5> hand;
        for (int p = 0; p < 5; ++p)
            hand[p] = random() % 39 == 0 ? kJoker : deck[p];
        hands.push_back(hand);
    }
    return hands;
}

void BM_EvaluateHand(benchmark::State& state) {
    const auto hands = RandomHands(4096);
    GameState s;
    std::size_t next = 0;
    for (auto _ : state) {
        // What a deal press leaves: the per-press reset, new cards, no holds.
        ApplyEveryPressReset(s);
        const auto& hand = hands[next++ & 4095];
        for (int p = 1; p <= 5; ++p) {
            Card(s, p) = hand[p - 1];
            HoldFlag(s, p) = 0;
        }
        EvaluateHand(s);
        benchmark::DoNotOptimize(s.handClass);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EvaluateHand);

}  // namespace
}  // namespace quibo
