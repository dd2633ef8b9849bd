// The worth of all 32 holds of one dealt hand, as a trainer asks for it:
// every hand of 10,000 timed on its own, reported as the median and the
// worst, and the first call (which fills the classes by rank) apart. A busy
// machine stretches a few of the times, so the 20 slowest hands are timed
// five times more and the worst of their best times is reported too.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>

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
    state.counters["first_ms"] = MillisecondsOf(hands.front());
    std::vector<double> times;
    for (auto _ : state)
        for (const HandCards& hand : hands)
            times.push_back(MillisecondsOf(hand));
    std::vector<std::size_t> slowest(times.size());
    std::iota(slowest.begin(), slowest.end(), 0);
    std::partial_sort(slowest.begin(), slowest.begin() + 20, slowest.end(),
                      [&](std::size_t a, std::size_t b) { return times[a] > times[b]; });
    double worstRetimed = 0;
    for (auto hand = slowest.begin(); hand != slowest.begin() + 20; ++hand) {
        double best = times[*hand];
        for (int again = 0; again < 5; ++again)
            best = std::min(best, MillisecondsOf(hands[*hand]));
        worstRetimed = std::max(worstRetimed, best);
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["worst_ms"] = times.back();
    state.counters["worst_retimed_ms"] = worstRetimed;
    state.SetItemsProcessed(static_cast<std::int64_t>(times.size()));
}
BENCHMARK(BM_ValueHolds)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quibo
