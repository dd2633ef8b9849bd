// One dealt hand and one hold: what the draw can make of it, counted exactly,
// and which hold the machine suggests.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tools/analyze/final_hands.h"
#include "trainer/draw_weights.h"
#include "trainer/payouts.h"

namespace quibo::analyze {

struct DealtHand {
    CardSet regular;  // deck numbers
    int jokers = 0;
};

struct Hold {
    CardSet regular;  // a subset of the dealt regular cards
    int jokers = 0;
    friend bool operator==(const Hold&, const Hold&) = default;
};

// Final hands by the number of jokers the draw adds (0..replaced) and class:
// how many sets of new regular cards, from the deck less the dealt regular
// cards, make each class.
struct DrawCounts {
    int replaced = 0;
    std::array<std::array<std::int64_t, kHandClassCount>, 6> byNewJokers{};
};

DrawCounts CountDraws(const FinalHandTables& tables, const DealtHand& dealt, const Hold& hold);

// The value of a hold as an exact integer, comparable between the holds of
// one dealt hand: the expected payment times DrawScale(poolSize).
using ExactValue = Int128;
ExactValue ValueOf(const DrawCounts& draws, int poolSize, const Payouts& pay);

// Every hold of a dealt hand: each subset of its regular cards with each
// number of its jokers.
std::vector<Hold> AllHolds(const DealtHand& dealt);

// The holds the machine marks for the hand in every order of its positions
// that can change them, one entry an order (a single one when none can).
std::vector<Hold> MachineHolds(const Deck& deck, const DealtHand& dealt);

}  // namespace quibo::analyze
