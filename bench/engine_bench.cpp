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

// A tick of the deal's slide, the most common tick of all: thirty of them
// open the five cards, and the last evaluates the hand.
void BM_SlideTick(benchmark::State& state) {
    BenchMachine b;
    GameState& s = b.m.state;
    OnKeyDown(b.m, kKeySpace);
    OnKeyDown(b.m, kKeyEnter);
    for (auto _ : state) {
        if (s.slideActive == 0) {
            for (int p = 1; p <= 5; ++p)
                HoldFlag(s, p) = 0;
            s.slideActive = 1;
        }
        OnTick(b.m);
        benchmark::DoNotOptimize(s.slideStep);
    }
}
BENCHMARK(BM_SlideTick);

// A tick of counting a win into the credit at the fastest step: both
// meters change every tick.
void BM_CollectTick(benchmark::State& state) {
    BenchMachine b;
    GameState& s = b.m.state;
    for (auto _ : state) {
        if (s.collectActive == 0) {
            s.credit = 1000;
            s.stake = 1000;
            s.countStep = 21;
            s.collectActive = 1;
        }
        OnTick(b.m);
        benchmark::DoNotOptimize(s.credit);
    }
}
BENCHMARK(BM_CollectTick);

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
