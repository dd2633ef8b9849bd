// Cards: the index encoding, rank and suit, and the random draws. There is no
// shuffled deck: each card is drawn on its own and a draw that hits an
// excluded card is thrown away and repeated.
#pragma once

#include "core/game_state.h"
#include "core/platform.h"

namespace quibo {

inline constexpr int kJoker = 0;
inline constexpr int kJokerLot = 4;  // the lot value that turns a position into the joker

// Index 0 is the joker (rank 0, suit 1); 1..13 spades, 14..26 clubs,
// 27..39 diamonds, 40..52 hearts, each from ace (rank 1) to king (13).
constexpr int RankOf(int card) {
    return card == kJoker ? 0 : (card - 1) % 13 + 1;
}
constexpr int SuitOf(int card) {
    return card == kJoker ? 1 : (card - 1) / 13 + 1;
}

// floor(r * 52) + 1 and floor(r * 39) + 1 of the platform's next fraction.
int DrawCardIndex(Platform& platform);
int DrawJokerLot(Platform& platform);

// Fills every position whose hold counter is 0: joker lots first, then cards
// unlike any of the hand as it stood, then the jokers. The caller re-seeds.
void FillHand(GameState& s, Platform& platform);

// A card unlike the six newest double-up history cards.
int DrawDoubleUpCard(const GameState& s, Platform& platform);

}  // namespace quibo
