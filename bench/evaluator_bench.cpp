// EvaluateCards on a fixed set of random hands, jokers included.
#include <benchmark/benchmark.h>

#include "bench/random_hands.h"
#include "core/evaluator.h"

namespace quibo {
namespace {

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
