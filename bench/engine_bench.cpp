// What one key press and one tick cost the engine.
#include <benchmark/benchmark.h>

#include <sstream>

#include "control/key_codes.h"
#include "control/key_handler.h"
#include "core/sequence_steps.h"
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
        platform.rng = SplitMix64{42};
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

void TickUntil(Machine& m, bool (*done)(const GameState&)) {
    while (!done(m.state))
        OnTick(m);
}

// Stake ten, deal, slide, keep the suggested holds and one more, draw, slide
// and settle: one hand as a player plays it, key by key and tick by tick.
void BM_WholeHand(benchmark::State& state) {
    BenchMachine b;
    Machine& m = b.m;
    for (auto _ : state) {
        m.state.credit = 1000;
        for (int unit = 0; unit < 10; ++unit)
            OnKeyDown(m, kKeySpace);
        OnKeyDown(m, kKeyEnter);
        TickUntil(m, [](const GameState& s) { return s.slideActive == 0; });
        OnKeyDown(m, kKeyDigit1);
        OnKeyDown(m, kKeyEnter);
        TickUntil(m, [](const GameState& s) { return s.slideActive == 0 && s.handPhase == 0; });
        benchmark::DoNotOptimize(m.state.stake);
        // The win is dropped so that the next hand stakes afresh.
        m.state.stake = 0;
        m.state.sequenceStep = kStepIdle;
        m.state.winPauseActive = 0;
        m.state.bonusActive = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WholeHand);

}  // namespace
}  // namespace quibo
