// The exact worth of every hold of a dealt hand under the machine's draw:
// what each of the 32 ways to mark the five positions returns per unit
// staked, on average over every draw. Plain and Qt-free, so that a trainer
// can call it from a worker thread; one hand takes under a millisecond.
#pragma once

#include <array>
#include <span>

#include "core/evaluator.h"
#include "trainer/fraction.h"

namespace quibo {

struct HoldValue {
    int marks = 0;      // bit p - 1 set: position p is held
    Int128 scaled = 0;  // the worth times one scale shared by the hand's holds
    Fraction perUnit;   // the expected return per unit staked, in lowest terms
};

struct HoldValues {
    // Best first; holds worth the same in ascending order of their marks.
    std::array<HoldValue, 32> holds;
    int suggested = 0;          // the marks the machine suggests
    Fraction costOfSuggestion;  // the best hold's worth less the suggestion's
    Int128 scale = 1;           // perUnit of every hold is scaled / scale
};

// What holding `marks` is worth, per unit staked.
Fraction WorthOf(const HoldValues& values, int marks);
// What holding `marks` gives up against the best hold, per unit staked.
Fraction CostAgainstBest(const HoldValues& values, int marks);

// The dealt cards (card indices, 0 the joker) must be distinct real cards of
// `deck` and jokers; the stake sets the pay (the 888 bonus included where it
// earns one). The draw takes new cards from the deck less the dealt real
// cards.
HoldValues ValueHolds(const HandCards& dealt, int stake, std::span<const int> deck);
HoldValues ValueHolds(const HandCards& dealt, int stake);

}  // namespace quibo
