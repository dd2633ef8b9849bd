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
    std::optional<DoubleUpRecord> armed;  // armed, not yet guessed
    Whole wPoolUnitsBefore = 0;           // the W pool's odd units at the deal
    bool operator==(const GameWatch&) const = default;
};

// A game over, with the W pool's odd units at its deal and its end: lost
// stakes feed the pool by tens, so its audit needs them.
struct FinishedGame {
    GameRecord record;
    Whole wPoolUnitsBefore = 0, wPoolUnitsAfter = 0;
};

// A key press, a tick, an action in the operator's dialog (the only steps
// that add credit), and the window's close.
enum class StepKind { Key, Tick, Dialog, Close };

// Follows one step. Returns the game once it is over: complete when the table
// goes idle, cut short when the program ended in the middle of it.
std::optional<FinishedGame> WatchStep(GameWatch& w, const GameState& before, const GameState& after,
                                    bool ended, StepKind kind, int key, JournalTime now);

// The double-up history row, doubleUpHistory1..7.
HistoryCards HistoryOf(const GameState& s);
// The five cards of the hand, card1..5.
FiveCards HandCardsOf(const GameState& s);

}  // namespace quibo
