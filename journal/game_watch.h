// Following a game from the outside: the state before and after each key
// press or tick tells when a hand is dealt, held, drawn and settled, when a
// double-up is armed and guessed, when a pool is awarded and when the table
// is idle again. It reads the state only; the machine never knows.
#pragma once

#include <cstdint>
#include <optional>

#include "journal/records.h"

namespace quibo {

struct GameWatch {
    std::optional<GameRecord> game;  // the game in progress, from its deal
    bool settled = false;
    Money creditAfterStake = 0;
    std::optional<DoubleUpRecord> armed;  // armed, not yet guessed
    Whole wPoolUnitsBefore = 0;           // the W pool's odd units at the deal
    // The run's judged hand of this game, once written. Snapshots leave it
    // out: a game a restart brings back belongs to a new run.
    std::optional<std::int64_t> judgedSeq;
    bool operator==(const GameWatch&) const = default;
};

// A game over, with the W pool's odd units at its deal and its end: lost
// stakes feed the pool by tens, so its audit needs them.
struct FinishedGame {
    GameRecord record;
    Whole wPoolUnitsBefore = 0, wPoolUnitsAfter = 0;
    std::optional<std::int64_t> judgedSeq;
};

// Follows one step. Returns the game once it is over: complete when the table
// goes idle, cut short when the program ended in the middle of it.
std::optional<FinishedGame> WatchStep(GameWatch& w, const Step& step, const GameState& after,
                                      bool ended, JournalTime now);

}  // namespace quibo
