// The hand classes the evaluator gives and the pay table they are paid from:
// each row's name and multiplier, and the row each class pays on.
#pragma once

#include <array>

namespace quibo {

// The record keeps a class as a plain number (handClass), so the names
// convert to it without a cast.
enum HandClass : int {
    kNoWin = 0,
    kSevensOrBetter = 1,  // a pair of sevens to aces, or a lone joker
    kTwoPairs = 2,
    kThreeOfAKind = 3,
    kStraight = 4,
    kFlush = 5,
    kFullHouse = 6,
    kFourOfAKind = 7,
    kStraightFlush = 8,  // a royal flush of real cards too
    kFiveOfAKind = 9,
    kFourJokers = 10,  // paid on the row named royal flush
    kFiveJokers = 11,
    kEightsFull = 12,  // eights full of real cards: the full-house row and the 888 bonus
};
inline constexpr int kHandClassCount = 13;

struct PayRow {
    const char* name;
    int multiplier;
};

// Rows 1..11 from the bottom of the table up; row 0 stands for no win.
inline constexpr int kPayRowCount = 11;
inline constexpr std::array<PayRow, kPayRowCount + 1> kPayTable = {{
    {"no win", 0},
    {"7 better", 1},
    {"two pairs", 2},
    {"3 of a kind", 3},
    {"straight", 5},
    {"flush", 7},
    {"full house", 10},
    {"4 of a kind", 60},
    {"str.flush", 100},
    {"5 of a kind", 200},
    {"royal flush", 400},
    {"five bars", 800},
}};

// Every class but the eights full pays the row of its own number (0: none).
constexpr int PayRowOfClass(int handClass) {
    if (handClass == kEightsFull) return kFullHouse;
    return handClass >= 1 && handClass <= kPayRowCount ? handClass : 0;
}

constexpr const char* ClassName(int handClass) {
    return handClass == kEightsFull ? "888 full house" : kPayTable[PayRowOfClass(handClass)].name;
}

}  // namespace quibo
