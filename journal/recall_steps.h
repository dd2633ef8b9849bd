// A recorded game step by step, as the machine's own screen showed it: the
// dealt hand with the machine's HOLD labels, the holds at the draw, the
// drawn hand with its row lit, each double-up card and the table once the
// win was collected. The game is played again on a machine of its own, from
// the credit, the W pool and the double-up row it began with, its cards
// drawn as the record says and its keys those the record implies; so each
// screen is the engine's own, never a drawing of what it would show.
#pragma once

#include <vector>

#include "journal/records.h"
#include "screen/screen_model.h"

namespace quibo {

enum class RecallStepKind {
    Dealt,     // the deal's slide over, the machine's suggestion shown
    Held,      // the holds as they stood at the draw press
    Drawn,     // the tick that settled the hand: the row lit, the win in the stake
    DoubleUp,  // a guess just settled: its card shown, the stake after it
    End,       // the table idle again, the win counted into the credit
};

struct RecallStep {
    RecallStepKind kind = RecallStepKind::Dealt;
    int doubleUp = 0;  // the guess's number in the game, from 1, for DoubleUp
    Screen screen;
};

// The screens of the steps the record holds: a game cut short before its
// draw has its deal only, and one cut short later no end. Should the record
// ever ask for what the machine would not do (a card it would not draw), the
// steps stop at the last one shown as it was.
std::vector<RecallStep> RecallSteps(const GameRecord& game);

}  // namespace quibo
