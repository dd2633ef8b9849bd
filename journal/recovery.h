// What a start does about the last run when it did not end with a plain quit.
//
// - A run that never ended (killed, crashed, the power cut) whose last
//   checkpoint holds a hand in play, and a run closed by its window or the
//   desktop during a hand: the whole machine comes back as it stood at that
//   checkpoint, the cards, holds, stake, pay table and panels, and the game
//   goes on as the same game. No start-up runs.
// - A run that never ended between hands: the quit value of its last step
//   (the credit with the money on the table, a win being counted whole) goes
//   into the save file with the game's own safe writer, the game that was on
//   is recorded as cut short, and then the start-up runs as always.
// - Unless the save moved on after the run found it: its own quit wrote it
//   and the program was killed before the journal heard. The save is newer
//   and stays. No clock is asked.
// A box tells the player in plain words what came back, and from when.
#pragma once

#include <cstdint>
#include <optional>

#include "core/machine.h"
#include "journal/game_watch.h"
#include "journal/sqlite_db.h"

namespace quibo {

struct Recovered {
    bool handBack = false;                  // the machine is back whole: no start-up
    GameWatch watch;                        // the game it carries on
    std::optional<std::int64_t> takenOver;  // the run the next one takes over
    std::optional<EventRecord> event;       // what the recovery did, for the event log
};

Recovered RecoverLastRun(Database& db, Machine& m);

}  // namespace quibo
