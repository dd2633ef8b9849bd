// The game's facts, read from the state record: what a state shows (a hand in
// play, holds open to the player, an idle table, the cards the draw keeps)
// and what one step did between two states (dealt, drawn, settled, a
// double-up armed or guessed, a pool awarded, the game's end called for).
// The key rules, the game's end, the journal, the trainer, the sound cues and
// the tests all ask here, so each fact is stated once. Reading only.
#pragma once

#include <array>
#include <string>

#include "core/game_state.h"

namespace quibo {

using HandCards = std::array<int, 5>;       // card indices of positions 1..5, 0 the joker
using HistoryCards = std::array<Whole, 7>;  // doubleUpHistory1..7, newest first
// Which positions of a hand are marked (held, or suggested): bit p-1 for position p.
using HoldMarks = int;
inline constexpr bool Marked(HoldMarks marks, int position) {
    return (marks & (1 << (position - 1))) != 0;
}

// The money on the table, stake and credit, ends the game as a win here.
inline constexpr Money kCreditCeiling = 1500000;

// A hand is in play from its deal until the tick that settles it: the hold
// rule acts only then, Esc does nothing then (a dealt hand cannot be left for
// its stake), and the journal keeps such a hand whole across a crash.
inline bool HandInPlay(const GameState& s) {
    return (s.handPhase == 1 || s.handPhase == 2) && s.stake > 0;
}

// The deal's slide is over and the evaluation has marked its suggestion: the
// holds are the player's to choose until the draw press.
inline bool HoldsOpen(const GameState& s) {
    return s.handPhase == 1 && s.slideActive == 0;
}

// The draw press has filled the hand: it holds its final cards until the
// tick that settles it.
inline bool HandDrawn(const GameState& s) {
    return s.handPhase == 2;
}

// Nothing is on the table and nothing is being counted: a game is over.
bool TableIdle(const GameState& s);

// The draw keeps every position whose counter is not 0: a counter of 2 left
// by a double press before a tick keeps its card as well.
inline bool KeptAtDraw(const GameState& s, int position) {
    return HoldFlag(s, position) != 0;
}
// Once the evaluation has marked a hand, its kept marks are the machine's suggestion.
HoldMarks KeptMarks(const GameState& s);

HandCards HandCardsOf(const GameState& s);
HistoryCards HistoryOf(const GameState& s);

// Which of the game's two endings this state calls for at the tick's end:
// no money left once a key has been pressed, or the ceiling reached.
// The money on the table counts: a stake of 1 with no credit plays on.
// Inline: every tick asks.
enum class GameEnding { None, Broke, Ceiling };
inline GameEnding EndingCalledFor(const GameState& s) {
    const Money money = s.stake + s.credit;
    if (s.keyCount > 0 && money == 0) return GameEnding::Broke;
    if (money >= kCreditCeiling) return GameEnding::Ceiling;
    return GameEnding::None;
}

// What one step (a key press, a tick, a dialog action) did to the game.
struct StepFacts {
    bool dealt = false;          // a staked hand was dealt
    bool holdsOpened = false;    // the deal's slide ended: its suggestion stands
    bool drawn = false;          // the draw press: the hand holds its final cards
    bool settled = false;        // the drawn hand was settled, its win in the stake
    bool doubleUpArmed = false;  // a double-up waits for its guess
    bool guessed = false;        // an armed double-up was settled or given up
    bool nPoolAwarded = false;   // the N pool began to be paid
    bool wPoolAwarded = false;   // the W pool began to be paid
    bool bonusCounted = false;   // the 888 bonus came with the settlement
    bool idle = false;           // the table is idle after the step
};
StepFacts FactsOfStep(const GameState& before, const GameState& after);

// A key press, a tick, an action in the operator's dialog (the only steps
// that add credit), and the window's close.
enum class StepKind { Key, Tick, Dialog, Close };

// One step as its watchers see it: what it was and the state before it,
// taken before the engine moves, and what it did, filled in after.
struct Step {
    StepKind kind = StepKind::Tick;
    int key = 0;  // the key's code, for a key press
    GameState before;
    StepFacts facts;
};

// "10110": position 1 first, 1 for a marked position; the text the journal
// keeps and the tools print.
std::string MarksText(HoldMarks marks);
HoldMarks ParseMarks(const std::string& text);

}  // namespace quibo
