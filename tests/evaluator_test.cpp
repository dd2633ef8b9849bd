// The evaluator on the hands whose class and marks the machine's rules spell
// out, quirks included.
#include <gtest/gtest.h>

#include "core/evaluator.h"
#include "core/hand_class.h"
#include "tools/eval.h"

namespace quibo {
namespace {

struct HandCase {
    const char* hand;
    const char* expected;  // class, then marks of positions 1..5; "6" alone checks the class
};

std::string Evaluate(const char* hand) {
    std::string error;
    auto cards = ParseHand(hand, error);
    EXPECT_TRUE(cards) << hand << ": " << error;
    return cards ? EvaluateText(*cards) : "";
}

TEST(EvaluateHand, ClassesAndMarksOfTheRules) {
    const HandCase cases[] = {
        // Pairs: only sevens or better win, a low pair stays marked.
        {"6S 6C 2D 9H QS", "0 11000"},
        {"7S 7C 2D 9H QS", "1 11000"},
        {"AS AC 2D 9H QS", "1 11000"},
        {"2S 2C 3D 3H QS", "2 11110"},
        // Straights, the ace low or high but never wrapping.
        {"AS 2C 3D 4H 5S", "4 11111"},
        {"10S JC QD KH AC", "4 11111"},
        {"QS KC AD 2H 3S", "0 00000"},
        // A royal flush of real cards is a straight flush.
        {"10H JH QH KH AH", "8 11111"},
        {"KS KC KD 2H 2S", "6 11111"},
        {"8S 8C 8D KH KS", "12 11111"},
        {"KS KC 8D 8H 8S", "12 11111"},
        {"KS KC 8D 8H KH", "6 11111"},
        {"AS AC KD KH KS", "6 11111"},
        {"9S 9C 9D 9H 3S", "7 11110"},
        // One joker.
        {"Jk 2S 5C 9D KH", "1 10000"},
        {"Jk 3S 3C 9D KH", "3 11100"},
        {"Jk 3S 3C 9D 9H", "6 11111"},
        {"Jk 3S 3C 3D 9H", "7"},
        {"Jk 3S 3C 3D 3H", "9"},
        {"Jk AS KC QD JH", "4 11111"},
        {"Jk 2H 5H 9H KH", "5 11111"},
        {"Jk 2H 3H 4H 6H", "8 11111"},
        // Two jokers; two jokers pair in the straight draw.
        {"Jk Jk 2S 7C KD", "3 11000"},
        {"Jk Jk 4S 4C KD", "7"},
        {"Jk Jk 4S 4C 4D", "9"},
        {"Jk Jk AS 10C JD", "4 11111"},
        {"Jk Jk 2S 3C 9D", "3 01111"},
        // Three jokers.
        {"Jk Jk Jk 2S KC", "7"},
        {"Jk Jk Jk 6S 6C", "9"},
        {"Jk Jk Jk 6S 8S", "8 11111"},
        // Four jokers form the four-of-a-kind group; only a straight flush
        // seen on the way marks the fifth card.
        {"Jk Jk Jk Jk KS", "10 11110"},
        {"Jk Jk Jk Jk 3S", "10 11111"},
        {"Jk Jk Jk Jk 3H", "10 11110"},
        {"3H Jk Jk Jk Jk", "10 11111"},
        {"Jk Jk Jk Jk Jk", "11 11111"},
        // Straight draws: four cards within five ranks stay, the fifth goes.
        {"2S 3C 4D 5H 9S", "0 11110"},
        {"2S 3C 4D 5H 7S", "0 01111"},
        {"3S 3C 4D 5H 6S", "0 01111"},
        {"Jk AS 2C 3D 6H", "1 11110"},
        {"AS KC QD JH 3S", "0 11110"},
        // A flush draw replaces the marks of a low pair.
        {"2H 5H 9H KH 2S", "0 11110"},
    };
    for (const HandCase& c : cases) {
        std::string got = Evaluate(c.hand);
        std::string expected = c.expected;
        if (expected.size() <= 2) got = got.substr(0, got.find(' '));
        EXPECT_EQ(got, expected) << c.hand;
    }
}

TEST(EvaluateHand, WorkingValuesLeftForTheDump) {
    const GameState s = EvaluateCards({1, 26, 38, 50, 3});  // AS KC QD JH 3S
    EXPECT_EQ(s.rank1, 1) << "the straight-draw branch gives the ace back its low rank";
    EXPECT_EQ(s.sortedRank5, 14);
    EXPECT_EQ(s.sortedRank1, 3);
    EXPECT_EQ(s.straightDrawFound, 1);
    EXPECT_EQ(s.discardPosition, 5);
    EXPECT_EQ(s.suit3, 3);
}

// The tick evaluates the live record that a deal press left pending.
TEST(EvaluateHand, HandsTheTickOverToTheHoldLabels) {
    GameState s;
    ApplyEveryPressReset(s);
    s.evaluatePending = 1;
    EvaluateHand(s);
    EXPECT_EQ(s.evaluatePending, 0);
    EXPECT_EQ(s.holdLabelsPending, 1);
}

TEST(EvaluateHand, AnAceLiftedOutsideTheDrawBranchStaysHigh) {
    const GameState s = EvaluateCards({1, 14, 39, 52, 13});  // AS AC KD KH KS
    EXPECT_EQ(s.handClass, kFullHouse);
    EXPECT_EQ(s.rank1, 14);
    EXPECT_EQ(s.rank2, 14);
}

}  // namespace
}  // namespace quibo
