// The evaluator against a deliberately simple poker classifier written here:
// every joker-free hand, and sampled hands with jokers against the best class
// any substitution of the jokers can make.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>

#include "core/cards.h"
#include "core/evaluator.h"

namespace quibo {
namespace {

struct Concrete {
    std::array<int, 5> rank;  // 1..13, ace 1
    std::array<int, 5> suit;
};

bool IsStraight(std::array<int, 5> ranks, bool aceHigh) {
    for (int& r : ranks)
        if (r == 1 && aceHigh) r = 14;
    std::sort(ranks.begin(), ranks.end());
    for (int i = 1; i < 5; ++i)
        if (ranks[i] != ranks[0] + i) return false;
    return true;
}

// Standard poker ranks in this machine's classes: pairs of seven to ace only,
// a royal flush as a straight flush, a full house of eights as 12.
int ReferenceClass(const Concrete& hand, bool aceHigh) {
    std::array<int, 14> count{};
    for (int r : hand.rank)
        count[r] += 1;
    int pairs = 0, three = 0, most = 0, highPair = 0;
    for (int r = 1; r <= 13; ++r) {
        most = std::max(most, count[r]);
        if (count[r] == 2) pairs += 1, highPair |= (r == 1 || r >= 7);
        if (count[r] == 3) three = r;
    }
    bool flush =
        std::all_of(hand.suit.begin(), hand.suit.end(), [&](int s) { return s == hand.suit[0]; });
    bool straight = most == 1 && IsStraight(hand.rank, aceHigh);
    if (most == 5) return 9;
    if (straight && flush) return 8;
    if (most == 4) return 7;
    if (three && pairs == 1) return three == 8 ? 12 : 6;
    if (flush) return 5;
    if (straight) return 4;
    if (three) return 3;
    if (pairs == 2) return 2;
    if (pairs == 1 && highPair) return 1;
    return 0;
}

int MachineClass(const HandCards& cards) {
    return EvaluateCards(cards).handClass;
}

TEST(EvaluatorReference, EveryHandWithoutJokers) {
    long hands = 0, mismatches = 0;
    std::array<int, 5> c{};
    for (c[0] = 1; c[0] <= 48; ++c[0])
        for (c[1] = c[0] + 1; c[1] <= 49; ++c[1])
            for (c[2] = c[1] + 1; c[2] <= 50; ++c[2])
                for (c[3] = c[2] + 1; c[3] <= 51; ++c[3])
                    for (c[4] = c[3] + 1; c[4] <= 52; ++c[4]) {
                        Concrete hand;
                        for (int i = 0; i < 5; ++i) {
                            hand.rank[i] = RankOf(c[i]);
                            hand.suit[i] = SuitOf(c[i]);
                        }
                        int expected =
                            std::max(ReferenceClass(hand, false), ReferenceClass(hand, true));
                        if (MachineClass(c) != expected && ++mismatches <= 5)
                            ADD_FAILURE()
                                << c[0] << ' ' << c[1] << ' ' << c[2] << ' ' << c[3] << ' ' << c[4]
                                << ": machine " << MachineClass(c) << ", reference " << expected;
                        ++hands;
                    }
    EXPECT_EQ(hands, 2598960);
    EXPECT_EQ(mismatches, 0);
}

// The machine reads an ace as high when at least three other positions hold a
// ten or better or a joker, and as low otherwise; the substitution does the same.
bool MachineLiftsAce(const std::array<int, 5>& cards, int acePosition) {
    int high = 0;
    for (int j = 0; j < 5; ++j)
        if (j != acePosition && (cards[j] == kJoker || RankOf(cards[j]) >= 10)) high += 1;
    return high >= 3;
}

int BestSubstitution(const std::array<int, 5>& cards) {
    bool aceHigh = false;
    for (int i = 0; i < 5; ++i)
        if (cards[i] != kJoker && RankOf(cards[i]) == 1) aceHigh = MachineLiftsAce(cards, i);
    std::array<int, 5> jokers{};
    int jokerCount = 0;
    for (int i = 0; i < 5; ++i)
        if (cards[i] == kJoker) jokers[jokerCount++] = i;
    int best = 0;
    std::array<int, 5> trial = cards;
    // Every joker may stand for any of the 52 cards, duplicates included.
    auto walk = [&](auto&& self, int k) -> void {
        if (k == jokerCount) {
            Concrete hand;
            for (int i = 0; i < 5; ++i) {
                hand.rank[i] = RankOf(trial[i]);
                hand.suit[i] = SuitOf(trial[i]);
            }
            int c = ReferenceClass(hand, aceHigh);
            // With a joker the eights full pays as any full house.
            best = std::max(best, c == 12 ? 6 : c);
            return;
        }
        for (int card = 1; card <= 52; ++card) {
            trial[jokers[k]] = card;
            self(self, k + 1);
        }
    };
    walk(walk, 0);
    return best;
}

TEST(EvaluatorReference, SampledHandsWithJokersMakeTheirBestSubstitution) {
    std::mt19937 random(2026);
    const std::array<int, 3> samples = {3000, 1500, 60};  // one, two, three jokers
    for (int jokers = 1; jokers <= 3; ++jokers) {
        for (int n = 0; n < samples[jokers - 1]; ++n) {
            std::array<int, 52> deck;
            for (int i = 0; i < 52; ++i)
                deck[i] = i + 1;
            std::shuffle(deck.begin(), deck.end(), random);
            std::array<int, 5> cards{};
            std::copy_n(deck.begin(), 5, cards.begin());
            std::array<int, 5> positions = {0, 1, 2, 3, 4};
            std::shuffle(positions.begin(), positions.end(), random);
            for (int k = 0; k < jokers; ++k)
                cards[positions[k]] = kJoker;
            EXPECT_EQ(MachineClass(cards), BestSubstitution(cards))
                << cards[0] << ' ' << cards[1] << ' ' << cards[2] << ' ' << cards[3] << ' '
                << cards[4];
        }
    }
}

TEST(EvaluatorReference, FourAndFiveJokersPayTheirOwnRows) {
    for (int real = 1; real <= 52; ++real)
        for (int position = 0; position < 5; ++position) {
            std::array<int, 5> cards{};
            cards[position] = real;
            EXPECT_EQ(MachineClass(cards), 10) << real << " at " << position + 1;
        }
    EXPECT_EQ(MachineClass({0, 0, 0, 0, 0}), 11);
}

}  // namespace
}  // namespace quibo
