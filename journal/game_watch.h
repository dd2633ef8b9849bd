// Following a game from the outside: the state before and after each key
// press or tick tells when a hand is dealt, held, drawn and settled, when a
// double-up is armed and guessed, when a pool is awarded and when the table
// is idle again. It reads the state only; the machine never knows.
#pragma once

#include <optional>

#include "journal/records.h"

namespace quibo {

struct GameWatch {
    std::optional<GameRecord> game;  // the game in progress, from its deal
    bool settled = false;
    Money creditAfterStake = 0;
    Money topUpsInGame = 0;
    std::optional<DoubleUpRecord> armed;  // armed, not yet guessed
};

enum class StepKind { Key, Tick };

// Follows one step. Returns the game once it is over: complete when the table
// goes idle, cut short when the program ended in the middle of it.
std::optional<GameRecord> WatchStep(GameWatch& w, const GameState& before, const GameState& after,
                                    bool ended, StepKind kind, int key, JournalTime now);

// The double-up history row, doubleUpHistory1..7.
HistoryCards HistoryOf(const GameState& s);

// A top-up by the operator, seen between two steps.
void WatchTopUp(GameWatch& w, Money amount);

}  // namespace quibo
