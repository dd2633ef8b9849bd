// The worth of all 32 holds of one dealt hand, as a trainer asks for it:
// every hand of 10,000 timed on its own, reported as the median and the
// worst, and the first call (which fills the classes by rank) apart.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench/random_hands.h"
#include "trainer/hold_values.h"

namespace quibo {
namespace {

double MillisecondsOf(const HandCards& hand) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(ValueHolds(hand, 1).suggested);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

void BM_ValueHolds(benchmark::State& state) {
    const auto hands = RandomHands(10'000);
    const double first = MillisecondsOf(hands.front());
    std::vector<double> times;
    for (auto _ : state)
        for (const HandCards& hand : hands)
            times.push_back(MillisecondsOf(hand));
    std::sort(times.begin(), times.end());
    state.counters["first_ms"] = first;
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["worst_ms"] = times.back();
    state.SetItemsProcessed(static_cast<std::int64_t>(times.size()));
}
BENCHMARK(BM_ValueHolds)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quibo
