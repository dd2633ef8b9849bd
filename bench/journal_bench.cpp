// What the journal costs: the one transaction a step writes (a synced write
// to the save folder's disk, the whole machine in it), a whole game played
// with the journal following every step, and an idle tick, which writes
// nothing. Run under LD_PRELOAD=libquibo_slow_fsync.so to see a disk whose
// every sync takes 5 ms: the worst step of a game must stay under 10 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <sstream>

#include "control/key_codes.h"
#include "control/key_handler.h"
#include "journal/journal.h"
#include "journal/machine_snapshot.h"
#include "sequencer/tick.h"
#include "tools/scripted_platform.h"
#include "tools/temp_folder.h"

namespace quibo {
namespace {

GameRecord TypicalGame() {
    GameRecord g;
    g.stake = 10;
    g.creditBefore = 1000;
    g.dealt = {12, 0, 33, 4, 51};
    g.suggested = 0b00011;
    g.held = g.suggested;
    g.drawn = true;
    g.final = {12, 0, 40, 7, 2};
    g.handClass = 3;
    g.win = 30;
    g.doubleUps = {{3, "big", 9, "won", 30, 60}, {3, "small", 20, "lost", 60, 0}};
    g.creditAfter = 990;
    return g;
}

struct JournaledMachine {
    TempFolder folder{"quibo-bench-"};
    std::ostringstream events;
    ScriptedPlatform platform{events};
    Machine m;
    Journal journal;

    explicit JournaledMachine(JournalWrites writes = JournalWrites::Inline) {
        m.platform = &platform;
        m.saveFolder = folder.path;
        platform.rng = SplitMix64{2026};
        StartWithJournal(journal, m, writes);
    }
    void Tick() {
        JournalStep(&journal, m, StepKind::Tick, 0, [&] { OnTick(m); });
    }
};

// The transaction of a step that finishes a game: the game, its double-ups,
// its audit, the checkpoint with the whole machine, the fold.
void BM_JournalWriteGameStep(benchmark::State& state) {
    JournaledMachine j;
    Database& db = j.journal.db;
    StepWrite step;
    step.games.push_back({TypicalGame(), {}, std::nullopt});
    step.checkpoint = Checkpoint{0, 990, 0, {}, false, MachineSnapshot(j.m, j.journal.watch)};
    const std::int64_t run = InsertRun(db, 0, *step.checkpoint, "none");
    for (auto _ : state)
        WriteStep(db, run, step, 0);
}
BENCHMARK(BM_JournalWriteGameStep)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Whole games (stake 5, the machine's holds, collect), every step followed;
// "worst ms" is the longest time the journal added to a single step (the
// step's own engine time taken out), the delay a tick or a key press can
// suffer from it. Argument 0 writes inline (replay), 1 in the background
// (the game window).
void BM_JournalPlayedGames(benchmark::State& state) {
    JournaledMachine j(state.range(0) ? JournalWrites::Background : JournalWrites::Inline);
    using Clock = std::chrono::steady_clock;
    double worst = 0;
    auto timed = [&](StepKind kind, int key, auto engine) {
        Clock::duration inEngine{};
        const auto start = Clock::now();
        JournalStep(&j.journal, j.m, kind, key, [&] {
            const auto engineStart = Clock::now();
            engine();
            inEngine = Clock::now() - engineStart;
        });
        const auto added = Clock::now() - start - inEngine;
        worst = std::max(worst, std::chrono::duration<double, std::milli>(added).count());
    };
    auto key = [&](int code) { timed(StepKind::Key, code, [&] { OnKeyDown(j.m, code); }); };
    auto ticks = [&](int count) {
        for (int tick = 0; tick < count; ++tick)
            timed(StepKind::Tick, 0, [&] { OnTick(j.m); });
    };
    for (auto _ : state) {
        for (int press = 0; press < 5; ++press)
            key(kKeySpace);
        key(kKeyEnter);
        ticks(40);
        key(kKeyEnter);
        ticks(80);
        key(kKeyBackspace);
        ticks(400);
    }
    state.counters["worst ms"] = worst;
}
BENCHMARK(BM_JournalPlayedGames)
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// One idle tick followed by the journal: nothing changes, nothing is written.
void BM_JournalFollowIdleTick(benchmark::State& state) {
    JournaledMachine j;
    for (auto _ : state)
        j.Tick();
}
BENCHMARK(BM_JournalFollowIdleTick);

}  // namespace
}  // namespace quibo
