// What runs before the game screen is first shown: resume or fresh start.
#pragma once

#include <optional>

#include "core/machine.h"

namespace quibo {

inline constexpr int kFreshCredit = 1000;
// A quit with less credit than this deletes the save instead of writing it.
inline constexpr Whole kLeastSavedCredit = 30;

// The operator's settings (the access code), then the resume or the fresh start.
void RunStartUp(Machine& m);
// The operator's settings alone: a machine brought back whole needs no
// start-up. Settings read before the start are kept.
void LoadOperatorSettings(Machine& m);
// The operator's own file, when there is one, read before anything else:
// an installed game reads it under a group it then gives up. The start-up
// keeps what it gave.
void ReadOperatorSettingsFirst(Machine& m);

// The credit the save file holds, read as a resume reads it; none when
// there is no save or it cannot be read.
std::optional<Money> CreditInSave(const Machine& m);

// What a quit now would keep in the credit: the credit and the money on the
// table (a stake, an uncollected win, a bonus being counted, an N pool award
// being paid). A W pool being paid keeps its rest in wPool, which is saved.
Money QuitValue(const GameState& s);

// Esc and closing the window between hands: the money on the table returns
// to the credit, which is kept for the next run; then the program ends.
void SaveAndQuit(Machine& m);
// Closing the window while a hand is in play that the journal keeps for the
// next start: the stake stays on the table, and the save holds the credit
// without it, so that nothing is counted twice.
void SaveAndQuitKeepingTheHand(Machine& m);

}  // namespace quibo
