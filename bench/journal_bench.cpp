// What the journal costs a game: the one transaction that records it (a
// synced write to the save folder's disk), and following a step of the
// machine, which every key press and tick pays.
#include <benchmark/benchmark.h>

#include <sstream>

#include "journal/journal.h"
#include "journal/journal_file.h"
#include "sequencer/tick.h"
#include "storage/start_up.h"
#include "tools/scripted_platform.h"
#include "tools/temp_folder.h"

namespace quibo {
namespace {

GameRecord TypicalGame() {
    GameRecord g;
    g.stake = 10;
    g.creditBefore = 1000;
    g.dealt = {12, 0, 33, 4, 51};
    g.suggested = {true, true, false, false, false};
    g.held = g.suggested;
    g.final = {12, 0, 40, 7, 2};
    g.handClass = 3;
    g.win = 30;
    g.doubleUps = {{3, "big", 9, "won", 30, 60}, {3, "small", 20, "lost", 60, 0}};
    g.collected = 0;
    g.creditAfter = 990;
    return g;
}

// A whole game's record, committed with a full sync, the old games folded
// past 10,000 as the game does.
void BM_JournalRecordGame(benchmark::State& state) {
    TempFolder folder("quibo-bench-");
    JournalOpening opening = OpenJournalFile(folder.path);
    Database& db = opening.db;
    const std::int64_t run = InsertRun(db, 0, {});
    const GameRecord game = TypicalGame();
    for (auto _ : state)
        benchmark::DoNotOptimize(InsertGame(db, run, game, {0, 990, 0, {}}));
}
BENCHMARK(BM_JournalRecordGame)->UseRealTime()->Unit(benchmark::kMicrosecond);

// One idle tick followed by the journal: the copy of the state and the watch.
void BM_JournalFollowTick(benchmark::State& state) {
    TempFolder folder("quibo-bench-");
    std::ostringstream events;
    ScriptedPlatform platform(events);
    Machine m;
    m.platform = &platform;
    m.saveFolder = folder.path;
    Journal journal;
    OpenJournal(journal, m);
    RunStartUp(m);
    BeginJournalRun(journal, m);
    for (auto _ : state)
        JournalTick(journal, m, [&] { OnTick(m); });
}
BENCHMARK(BM_JournalFollowTick);

}  // namespace
}  // namespace quibo
