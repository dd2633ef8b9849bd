// A hold as a player names it: what the kept cards make or draw to ("four
// to a straight flush", "a high pair"), a joker counting as whatever card
// the hand needs, so a joker and three to a straight flush are four to one.
// A strategy chart is a ranked list of these patterns; two holds of one hand
// can share a pattern, and the chart then keeps the higher cards.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/game_facts.h"

namespace quibo {

enum class PatternKind : std::uint8_t {
    Nothing,        // no real card: `jokers` alone, or a fresh five
    HighCards,      // unsuited high cards (seven to ace) that fit no straight, no joker
    Pair,           // one rank twice, a joker counting: kLowPair, kHighPair or kEights
    TwoPairs,       // variant: kEights when one of them is eights
    Trips,          // variant: kEights for three real eights
    Quads,          //
    StraightFlush,  // cards to a straight flush: `ways` straights fit the real ones
    Flush,          // cards of one suit that fit no straight
    Straight,       // unsuited cards that fit `ways` straights
    StandPat,       // all five positions kept: variant is the hand's class, nothing else counts
    Other,          // what no chart line names (a low card alone, a pair and a kicker)
};

inline constexpr int kLowPair = 0;
inline constexpr int kHighPair = 1;
inline constexpr int kEights = 2;

struct HoldPattern {
    PatternKind kind = PatternKind::Nothing;
    int jokers = 0;  // of a hold that keeps jokers alone; elsewhere they count among `cards`
    int cards = 0;   // positions kept
    int ways = 0;    // straights that the kept real cards fit (draws to straights)
    int high = 0;    // kept real cards of seven to ace (draws and high cards)
    int variant = 0;
    friend bool operator==(const HoldPattern&, const HoldPattern&) = default;
};

// The real cards a hold keeps, by rank (1 ace .. 13 king) and suit (1..4).
struct KeptCards {
    int jokers = 0;
    int size = 0;
    std::array<int, 5> rank{};
    std::array<int, 5> suit{};
    void Add(int cardRank, int cardSuit) {
        rank[size] = cardRank;
        suit[size] = cardSuit;
        ++size;
    }
};

// The cards of the positions in `marks` (bit p - 1: position p) of a dealt
// hand of card indices, 0 the joker.
KeptCards KeptCardsOf(const HandCards& dealt, int marks);

HoldPattern PatternOf(const KeptCards& kept);

// A chart line may leave the straights or the high cards of a draw open:
// "4 to a straight flush" takes every four to one.
inline constexpr int kAnyWays = 15;
inline constexpr int kAnyHigh = 7;

// The patterns of lines that a hold of this pattern matches: its own first,
// then those with the straights, the high cards or both left open.
struct PatternForms {
    std::array<HoldPattern, 4> forms;
    int count = 0;
};
PatternForms FormsOf(const HoldPattern& pattern);

// A pattern as one number below kPatternIdCount, and back.
inline constexpr int kPatternIdCount = 1 << 21;
std::uint32_t PatternId(const HoldPattern& pattern);
HoldPattern PatternFromId(std::uint32_t id);

// Orders the holds that share a pattern: higher cards first (an ace counts
// above the king), so a bigger key is the one the chart keeps.
std::uint32_t HighCardsKey(const KeptCards& kept);

}  // namespace quibo
