// What one key press and one tick cost the engine.
#include <benchmark/benchmark.h>

#include <sstream>

#include "control/key_codes.h"
#include "control/key_handler.h"
#include "sequencer/tick.h"
#include "storage/start_up.h"
#include "tools/scripted_platform.h"

namespace quibo {
namespace {

struct BenchMachine {
    std::ostringstream events;
    ScriptedPlatform platform{events};
    Machine m;
    BenchMachine() {
        m.platform = &platform;
        RunStartUp(m);
    }
};

// A key that no rule acts on still walks all nineteen rules and refreshes the meters.
void BM_KeyPress(benchmark::State& state) {
    BenchMachine b;
    for (auto _ : state) {
        OnKeyDown(b.m, 65);
        benchmark::DoNotOptimize(b.m.state.keyCount);
    }
}
BENCHMARK(BM_KeyPress);

// Staking a unit: the pay amounts, the bonus and the pictures of the last hand.
void BM_StakePress(benchmark::State& state) {
    BenchMachine b;
    for (auto _ : state) {
        b.m.state.credit = 1000;
        b.m.state.stake = 0;
        OnKeyDown(b.m, kKeySpace);
        benchmark::DoNotOptimize(b.m.state.stake);
    }
}
BENCHMARK(BM_StakePress);

void BM_IdleTick(benchmark::State& state) {
    BenchMachine b;
    for (auto _ : state) {
        OnTick(b.m);
        benchmark::DoNotOptimize(b.m.state.blinkCounter);
    }
}
BENCHMARK(BM_IdleTick);

}  // namespace
}  // namespace quibo
