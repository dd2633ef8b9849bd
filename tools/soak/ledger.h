// The money ledger: what each kind of input may do to the player's money.
// Each check returns what is wrong, or an empty text when the ledger holds.
#pragma once

#include <string>

#include "core/game_state.h"

namespace quibo::soak {

// The credit, the stake, and what is the player's but not yet in a meter: a
// bonus being counted and pools being paid out.
long long PlayersMoney(const GameState& s);

// A key press: a settled guess wins or loses the amount at risk; awarding a
// pool makes money pending. No key changes a bonus being counted.
std::string KeyLedger(const GameState& before, const GameState& after, int key);

// A tick settles a hand by the pay table (and starts its bonus); everything
// else only moves money between the meters and the pending amounts.
std::string TickLedger(const GameState& before, const GameState& after);

// An input to the operator dialog: the only money it makes is the amount
// added when it closes on an amount.
std::string DialogLedger(const GameState& before, const GameState& after, bool closed);

// Esc, and the program started again answering Yes: the money on the table
// went back to the credit, a W pool being paid keeps its rest in the pool, and
// a total below the least saved credit starts a fresh game.
std::string ResumeLedger(const GameState& beforeEsc, const GameState& resumed);

}  // namespace quibo::soak
