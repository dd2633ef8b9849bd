// What the window's start pays for its sounds: every effect rendered once.
#include <benchmark/benchmark.h>

#include "sound/effects.h"

namespace quibo {
namespace {

void BM_RenderEveryEffect(benchmark::State& state) {
    for (auto _ : state)
        for (Effect effect : kEffects)
            benchmark::DoNotOptimize(RenderEffect(effect));
}
BENCHMARK(BM_RenderEveryEffect)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quibo
