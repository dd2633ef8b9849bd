// The hand evaluator: classifies card1..card5 and marks the cards worth keeping.
#pragma once

#include <array>

#include "core/game_facts.h"

namespace quibo {

// Evaluates the record's cards in place, as the tick does. The record must be
// as a key press left it: the every-press reset applied (the sort needs the
// sorted-rank slots empty, at 88, and the steps need the class, the counts and
// the marks at 0), the hold counters as the player set them.
void EvaluateHand(GameState& s);

// The record a deal of these cards leaves once evaluated: a fresh record with
// the every-press reset applied and no holds, so any five cards may be given.
GameState EvaluateCards(const HandCards& cards);

}  // namespace quibo
