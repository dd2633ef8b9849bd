// Every dealt hand of a deck (five regular cards, each position a joker with
// chance 1/39), walked by threads, with the chance of each.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "tools/analyze/holds.h"

namespace quibo::analyze {

// The hands a thread is given stand for others when `suitOrbits` is set:
// see SuitOrbit.
struct DealtWalk {
    int deckSize = 52;
    int threads = 1;
    bool suitOrbits = false;
    int orbitsBelowJokers = 6;  // hands with more jokers are walked one by one
};

// Under a change of suits every class stays the same (the joker's own suit
// matters only with four jokers, whose class is fixed), so a hold is worth as
// much as the same hold of any hand with its suits permuted. A hand stands
// for its whole orbit when it is the orbit's smallest index: indices order
// the sets of one size as their bit masks do, so that is the hand whose rank
// masks fall from suit to suit, and its orbit counts the distinct orders of
// those four masks. 0 for a hand that another stands for.
int SuitOrbit(const CardSet& regular);

// Calls visit(t, hand, orbit) on thread t for its share of the hands: each
// with orbit 1, or, walking suit orbits, each orbit's smallest hand with the
// orbit's size. `walked` counts the hands thread 0 has passed, for progress.
void WalkDealtHands(const DealtWalk& walk,
                    const std::function<void(int, const DealtHand&, int)>& visit,
                    std::atomic<std::uint64_t>& walked, const std::function<void()>& poll = {});

// The hands with this many jokers over all dealt hands.
std::uint64_t DealtHandCount(int deckSize);

// The chance of dealing one given hand with `jokers` jokers.
double DealChance(int deckSize, int jokers);

}  // namespace quibo::analyze
