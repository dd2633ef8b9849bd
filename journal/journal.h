// The journal of a running machine: opened before the start-up, a run begun
// after it, and every key press and tick followed (never changing the
// machine). The game window and quibo-cli replay --journal call the same
// procedures, so both keep the same history. A journal that cannot be kept
// says so once and falls silent; the game and its save go on as always.
#pragma once

#include <cstdint>
#include <functional>

#include "core/machine.h"
#include "journal/game_watch.h"
#include "journal/journal_store.h"
#include "journal/sqlite_db.h"

namespace quibo {

struct Journal {
    Database db;                         // closed: nothing is recorded this run
    std::function<JournalTime()> clock;  // the system's clock unless a test sets one
    std::int64_t gamesKept = kGamesKept;
    std::int64_t runId = 0;  // 0 until the run has begun
    GameWatch watch;
    GameState seen;  // the state after the last step followed
    Checkpoint checkpoint;
};

JournalTime SystemTime();

// Opens the save folder's journal, tells the player of any trouble with it,
// and restores a run that never ended into the save file. Before RunStartUp.
void OpenJournal(Journal& j, Machine& m);
// After RunStartUp: a new run, starting from the state the start-up left.
void BeginJournalRun(Journal& j, const Machine& m);

// Each runs the step (a key press, a tick, the window's close) and records
// what it finished.
void JournalKey(Journal& j, Machine& m, int key, const std::function<void()>& step);
void JournalTick(Journal& j, Machine& m, const std::function<void()>& step);
void JournalWindowClosed(Journal& j, Machine& m, const std::function<void()>& step);

}  // namespace quibo
