// EvaluateCards on a fixed set of random hands, jokers included.
#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <vector>

#include "core/cards.h"
#include "core/evaluator.h"

namespace quibo {
namespace {

std::vector<HandCards> RandomHands(int count) {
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

void BM_EvaluateCards(benchmark::State& state) {
    const auto hands = RandomHands(4096);
    std::size_t next = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(EvaluateCards(hands[next++ & 4095]).handClass);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EvaluateCards);

}  // namespace
}  // namespace quibo
