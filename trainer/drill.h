// The drill: a practice table that deals the player's own hands again (the
// costliest mistakes and the closest calls the journal kept), lets the holds
// be chosen and the hand drawn, and judges the holds as the trainer does. It
// keeps its own score and its own cards: the machine, its credit, save,
// pools and meters never see it.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "trainer/trainer_session.h"

namespace quibo {

// A hand to practise, as it was dealt, and the stake it was played at.
struct DrillHand {
    HandCards cards{};
    int stake = 1;
};

struct Drill {
    std::vector<DrillHand> hands;
    int dealt = 0;         // hands dealt so far; the next is hands[dealt % size]
    HandCards table{};     // the cards on the practice table
    int holds = 0;         // the marks kept
    bool drawn = false;    // the table shows the final hand
    int finalClass = 0;    // of the final hand
    std::int64_t won = 0;  // what the final hand would have paid at its stake
    TrainerSession score;  // the drill's own verdicts and grade
};

// The hands of a drill: the mistakes as given (the costliest first), then
// the `closeCalls` hands of `recent` not among them whose best hold beats the
// next best by the least.
std::vector<DrillHand> PickDrillHands(std::vector<DrillHand> mistakes,
                                      const std::vector<DrillHand>& recent, int closeCalls);

// Starts a drill on these hands (none: false, nothing starts) and deals the first.
bool StartDrill(Drill& drill, std::vector<DrillHand> hands);

// The next hand, round the list.
void DealDrillHand(Drill& drill);

// Keeps or releases the card at position 1..5 while the hand is undrawn.
void ToggleDrillHold(Drill& drill, int position);

// Replaces every card not kept as the machine's draw would: each position a
// joker 1 time in 39, the others new cards from the deck less the dealt real
// cards. The holds are judged; the hand is classed and paid at its stake.
void DrawDrillHand(Drill& drill, std::mt19937_64& random);

}  // namespace quibo
