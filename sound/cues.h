// Which sound effects a key press or a tick calls for: the machine before and
// after the step are compared, and what changed on the table picks the
// effects. Reading only, so sound can never change how the machine plays.
#pragma once

#include <array>
#include <vector>

#include "core/game_facts.h"
#include "core/machine.h"
#include "sound/effects.h"

namespace quibo {

// What the cues compare, read from the machine before a step.
struct CueSnapshot {
    std::array<bool, 5> cardOpen{};   // each hand position's picture shown at a card's full width
    std::array<bool, 5> holdShown{};  // each HOLD label
    int litRow = 0;                   // the highlighted pay-table row, 0 none
    bool goodluckShown = false;
    bool thankShown = false;
    bool sliding = false;   // cards are sliding in
    bool counting = false;  // a collect or the 888 bonus count runs
    Money credit = 0;
    Money stake = 0;
    int handClass = 0;
    bool ended = false;
};

CueSnapshot TakeCueSnapshot(const Machine& m);

// The effects for what changed since `before`, each at most once, in the
// order of Effect; `facts` are the step's.
std::vector<Effect> CuesBetween(const CueSnapshot& before, const Machine& after,
                                const StepFacts& facts);

}  // namespace quibo
