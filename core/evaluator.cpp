// The hand evaluator. Its steps run in a fixed order and a later step
// overrides the class an earlier one set, so the order is the rule: each step
// below is one unit, called in turn from EvaluateHand. The working values
// live in the state record, as the key press that started the hand left them.
#include "core/evaluator.h"

#include <array>

#include "core/cards.h"
#include "core/hand_class.h"

namespace quibo {
namespace {

constexpr int kEmptySlot = 88;

using Positions2 = std::array<int, 2>;
using Positions3 = std::array<int, 3>;
using Positions4 = std::array<int, 4>;

constexpr std::array<Positions2, 10> kPairs = {
    {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {2, 5}, {3, 4}, {3, 5}, {4, 5}}};
// 2-3-5 comes before 2-3-4: the order of the machine's own list.
constexpr std::array<Positions3, 10> kTriples = {{{1, 2, 3},
                                                  {1, 2, 4},
                                                  {1, 2, 5},
                                                  {1, 3, 4},
                                                  {1, 3, 5},
                                                  {1, 4, 5},
                                                  {2, 3, 5},
                                                  {2, 3, 4},
                                                  {2, 4, 5},
                                                  {3, 4, 5}}};
// Full-house splits: the triple, then the pair of the other two positions.
constexpr std::array<std::pair<Positions3, Positions2>, 10> kFullHouseSplits = {{
    {{1, 2, 3}, {4, 5}},
    {{1, 2, 4}, {3, 5}},
    {{1, 2, 5}, {3, 4}},
    {{1, 3, 4}, {2, 5}},
    {{1, 3, 5}, {2, 4}},
    {{1, 4, 5}, {2, 3}},
    {{2, 3, 5}, {1, 4}},
    {{2, 3, 4}, {1, 5}},
    {{2, 4, 5}, {1, 3}},
    {{3, 4, 5}, {1, 2}},
}};
// The four-card groups; their number (1..5) is the flush-draw group.
constexpr std::array<Positions4, 6> kQuads = {
    {{0, 0, 0, 0}, {1, 2, 3, 4}, {1, 2, 3, 5}, {1, 2, 4, 5}, {1, 3, 4, 5}, {2, 3, 4, 5}}};

// The straight-draw patterns: three differences of sorted slots, each within
// a range, plus how many jokers must lead the sort.
struct Difference {
    int high, low, least, most;  // least <= S[high] - S[low] <= most
};
enum class Discard {
    LowestRank,
    HighestRankThenPair,
    PairRule,
    SecondRank,
    ThirdRank,
    HighestRank
};
struct DrawPattern {
    int leadingJokers;
    std::array<Difference, 3> differences;
    int differenceCount;
    Discard discard;
    bool dropHighest;
};
constexpr std::array<DrawPattern, 9> kDrawPatterns = {{
    {0, {{{5, 4, 1, 2}, {5, 3, 2, 3}, {5, 2, 3, 4}}}, 3, Discard::LowestRank, false},
    {0, {{{4, 3, 1, 2}, {4, 2, 2, 3}, {4, 1, 3, 4}}}, 3, Discard::HighestRankThenPair, false},
    {0, {{{5, 3, 1, 2}, {5, 2, 2, 3}, {5, 1, 3, 4}}}, 3, Discard::PairRule, false},
    {0, {{{5, 4, 1, 2}, {5, 2, 2, 3}, {5, 1, 3, 4}}}, 3, Discard::PairRule, false},
    {0, {{{5, 4, 1, 2}, {5, 3, 2, 3}, {5, 1, 3, 4}}}, 3, Discard::PairRule, false},
    {1, {{{5, 4, 1, 3}, {5, 3, 2, 4}}}, 2, Discard::SecondRank, false},
    {2, {{{5, 4, 1, 4}}}, 1, Discard::ThirdRank, false},
    {1, {{{4, 3, 1, 3}, {4, 2, 2, 4}}}, 2, Discard::HighestRank, true},
    {2, {{{4, 3, 1, 4}}}, 1, Discard::HighestRank, true},
}};

// The per-position values the steps work on, kept in plain arrays for speed
// and written back to the record when the evaluation ends.
struct Hand {
    std::array<Whole, 6> rank{}, suit{}, hold{}, sorted{};
    // Bit p-1 stands for position p: the jokers, and the positions of each suit.
    int jokerMask = 0;
    std::array<int, 5> suitMask{};
};

constexpr int kAllPositions = 0b11111;
constexpr int Bit(int position) {
    return 1 << (position - 1);
}

void MarkAll(Hand& h, Whole value) {
    for (int p = 1; p <= 5; ++p)
        h.hold[p] = value;
}

void SplitCards(GameState& s, Hand& h) {  // 1
    for (int p = 1; p <= 5; ++p) {
        h.rank[p] = RankOf(Card(s, p));
        h.suit[p] = SuitOf(Card(s, p));
        if (h.rank[p] == 0) h.jokerMask |= Bit(p);
        h.suitMask[h.suit[p]] |= Bit(p);
    }
}

// Each pair adds one to the class: two pairs make kTwoPairs, and a lone pair
// is kSevensOrBetter until its rank is looked at.
void CountPairs(GameState& s, Hand& h) {  // 2
    for (auto [i, j] : kPairs) {
        if (!(h.rank[i] == h.rank[j] && h.rank[i] > 0)) continue;
        s.handClass += 1;
        s.pairCount += 1;
        s.groupSize = 2;
        h.hold[i] = 1;
        h.hold[j] = 1;
    }
}

// A lone low pair is no win, but its cards stay marked from the pair count.
void SevenOrBetter(GameState& s, Hand& h) {  // 3
    if (s.handClass != kSevensOrBetter) return;
    s.handClass = kNoWin;
    for (auto [i, j] : kPairs) {
        if (!(h.rank[i] == h.rank[j] && (h.rank[i] >= 7 || h.rank[i] == 1))) continue;
        s.handClass = kSevensOrBetter;
        h.hold[i] = 1;
        h.hold[j] = 1;
    }
}

void CountJokers(GameState& s, Hand& h) {  // 4
    for (int p = 1; p <= 5; ++p) {
        if (h.rank[p] != 0) continue;
        h.hold[p] = 1;
        s.jokerCount += 1;
    }
}

void JokerWithPair(GameState& s) {  // 5
    if (s.jokerCount == 1 && s.groupSize == 2) s.handClass = kThreeOfAKind;
}

// Three equal ranks make three equal pairs: with fewer pairs there is no triple.
void ThreeOfAKind(GameState& s, Hand& h) {  // 6
    if (s.pairCount < 3) return;
    for (auto [i, j, k] : kTriples) {
        if (!(h.rank[i] == h.rank[j] && h.rank[j] == h.rank[k] && h.rank[i] > 0)) continue;
        s.handClass = kThreeOfAKind;
        s.groupSize = 3;
        h.hold[i] = 1;
        h.hold[j] = 1;
        h.hold[k] = 1;
    }
}

// An ace among high cards counts 14; a lifted ace counts as high for the
// positions after it, so either all aces are lifted or none.
void LiftHighAces(Hand& h) {  // 7
    for (int i = 1; i <= 5; ++i) {
        if (h.rank[i] != 1) continue;
        int high = 0;
        for (int j = 1; j <= 5; ++j)
            if (j != i && (h.rank[j] > 9 || h.rank[j] == 0)) high += 1;
        if (high >= 3) h.rank[i] = 14;
    }
}

// Equal ranks share a slot and leave the slot above them empty (88).
void SortRanks(GameState& s, Hand& h) {  // 8
    for (int i = 1; i <= 5; ++i) {
        s.sortPosition = i;
        // Counted without branches: the comparisons are as random as the cards.
        int slot = 1;
        for (int j = i + 1; j <= 5; ++j)
            slot += h.rank[i] > h.rank[j];
        for (int j = 1; j < i; ++j)
            slot += (h.rank[i] > h.rank[j]) | (h.rank[j] == 0);
        s.sortSlot = slot;
        h.sorted[slot] = h.rank[i];
    }
}

bool NoEmptySlotFrom(const Hand& h, int first) {
    for (int slot = first; slot <= 5; ++slot)
        if (h.sorted[slot] == kEmptySlot) return false;
    return true;
}

void Straight(GameState& s, Hand& h) {  // 9
    bool straight = false;
    switch (s.jokerCount) {
        case 0:
            straight = h.sorted[5] == h.sorted[4] + 1 && h.sorted[5] == h.sorted[3] + 2 &&
                       h.sorted[5] == h.sorted[2] + 3 && h.sorted[5] == h.sorted[1] + 4;
            break;
        case 1:
        case 2:
        case 3: {
            int lowest = s.jokerCount + 1;
            straight = NoEmptySlotFrom(h, lowest) && h.sorted[5] - h.sorted[lowest] <= 4;
            break;
        }
        case 4:
            straight = h.sorted[5] >= 2 && h.sorted[5] <= 4;
            break;
    }
    if (straight) s.handClass = kStraight;
}

// The highest-numbered position holding rank X; none leaves the discard alone.
void DiscardRank(GameState& s, const Hand& h, Whole rank) {
    for (int p = 5; p >= 1; --p)
        if (h.rank[p] == rank) {
            s.discardPosition = p;
            return;
        }
}

// The lower card of a pair is the one to replace; jokers pair with each other.
void DiscardByPairRule(GameState& s, const Hand& h) {
    for (int i = 1; i <= 4; ++i)
        for (int j = i + 1; j <= 5; ++j)
            if (h.rank[i] == h.rank[j]) s.discardPosition = i;
}

bool Matches(const Hand& h, const DrawPattern& pattern) {
    for (int slot = 1; slot <= pattern.leadingJokers; ++slot)
        if (h.sorted[slot] != 0) return false;
    for (int d = 0; d < pattern.differenceCount; ++d) {
        const Difference& diff = pattern.differences[d];
        Whole gap = h.sorted[diff.high] - h.sorted[diff.low];
        if (gap < diff.least || gap > diff.most) return false;
    }
    return true;
}

void ChooseDiscard(GameState& s, const Hand& h, Discard discard) {
    switch (discard) {
        case Discard::LowestRank:
            DiscardRank(s, h, h.sorted[1]);
            break;
        case Discard::HighestRankThenPair:
            DiscardRank(s, h, h.sorted[5]);
            DiscardByPairRule(s, h);
            break;
        case Discard::PairRule:
            DiscardByPairRule(s, h);
            break;
        case Discard::SecondRank:
            DiscardRank(s, h, h.sorted[2]);
            break;
        case Discard::ThirdRank:
            DiscardRank(s, h, h.sorted[3]);
            break;
        case Discard::HighestRank:
            DiscardRank(s, h, h.sorted[5]);
            break;
    }
}

void StraightDraw(GameState& s, Hand& h) {  // 10
    if (s.handClass != kNoWin) return;
    for (const DrawPattern& pattern : kDrawPatterns) {
        if (!Matches(h, pattern)) continue;
        s.straightDrawFound = 1;
        if (pattern.dropHighest) s.dropHighest = 1;
        ChooseDiscard(s, h, pattern.discard);
        break;
    }
    if (s.discardPosition > 0 && s.jokerCount < 3) {
        MarkAll(h, 1);
        h.hold[s.discardPosition] = 0;
    }
    // Only this branch gives a lifted ace back its low rank.
    for (int p = 1; p <= 5; ++p)
        if (h.rank[p] == 14) h.rank[p] = 1;
}

void StraightMark(GameState& s) {  // 11
    if (s.handClass == kStraight) s.straightMark = 5;
}

// Reference positions 1 to 4 only: four jokers before a real card make a
// flush only when that card shares the joker's suit 1.
void Flush(GameState& s, Hand& h) {  // 12
    for (int r = 1; r <= 4; ++r)
        if ((h.suitMask[h.suit[r]] | h.jokerMask) == kAllPositions) s.handClass = kFlush;
}

bool RealCardsShareASuit(const Hand& h, int group) {
    static constexpr std::array<int, 6> kGroupMask = {0,       0b01111, 0b10111,
                                                      0b11011, 0b11101, 0b11110};
    int real = kGroupMask[group] & ~h.jokerMask;
    for (int suit = 1; suit <= 4; ++suit)
        if ((real & ~h.suitMask[suit]) == 0) return true;
    return false;
}

void FlushDraw(GameState& s, Hand& h) {  // 13
    for (int group = 1; group <= 5; ++group)
        if (RealCardsShareASuit(h, group)) s.flushDrawGroup = group;
    if (!(s.handClass == kNoWin && s.flushDrawGroup > 0 && s.jokerCount < 3)) return;
    MarkAll(h, 0);
    for (int p : kQuads[s.flushDrawGroup])
        h.hold[p] = 1;
}

void FlushMark(GameState& s) {  // 14
    if (s.handClass == kFlush) s.flushMark = 5;
}

void JokerWithTwoPairs(GameState& s) {  // 15
    if (s.pairCount == 2 && s.jokerCount == 1) s.handClass = kFullHouse;
}

void FullHouseOfRealCards(GameState& s, Hand& h) {  // 16
    if (s.jokerCount != 0) return;
    // A full house of real cards is exactly four equal pairs.
    if (s.pairCount == 4) {
        for (const auto& [triple, pair] : kFullHouseSplits) {
            auto [i, j, k] = triple;
            auto [a, b] = pair;
            if (h.rank[i] == h.rank[j] && h.rank[j] == h.rank[k] && h.rank[a] == h.rank[b])
                s.handClass = kFullHouse;
        }
    }
    s.eightCount = 0;
    for (int p = 1; p <= 5; ++p)
        if (h.rank[p] == 8) s.eightCount += 1;
    if (s.eightCount == 3 && s.handClass == kFullHouse) s.handClass = kEightsFull;
    s.eightCount = 0;
}

void FourWithJokers(GameState& s) {  // 17
    if ((s.jokerCount == 1 && s.groupSize == 3) || (s.jokerCount == 2 && s.groupSize == 2) ||
        s.jokerCount == 3)
        s.handClass = kFourOfAKind;
}

// No "> 0" test: four jokers form the group too.
void FourOfAKind(GameState& s, Hand& h) {  // 18
    // Four equal ranks are four jokers or six equal pairs of real cards.
    if (s.jokerCount < 4 && s.pairCount != 6) return;
    for (int group = 1; group <= 5; ++group) {
        const Positions4& q = kQuads[group];
        if (!(h.rank[q[0]] == h.rank[q[1]] && h.rank[q[1]] == h.rank[q[2]] &&
              h.rank[q[2]] == h.rank[q[3]]))
            continue;
        s.handClass = kFourOfAKind;
        s.groupSize = 4;
        for (int p : q)
            h.hold[p] = 1;
    }
}

void StraightFlushAndMadeHands(GameState& s, Hand& h) {  // 19
    if (s.straightMark == 5 && s.flushMark == 5) s.handClass = kStraightFlush;
    if (s.handClass == kStraight || s.handClass == kFlush || s.handClass == kFullHouse ||
        s.handClass == kStraightFlush)
        MarkAll(h, 1);
}

void FiveOfAKind(GameState& s) {  // 20
    if ((s.jokerCount == 1 && s.groupSize == 4) || (s.jokerCount == 2 && s.groupSize == 3) ||
        (s.jokerCount == 3 && s.groupSize == 2))
        s.handClass = kFiveOfAKind;
}

void LoneJoker(GameState& s) {  // 21
    if (s.jokerCount == 1 && s.handClass == kNoWin) s.handClass = kSevensOrBetter;
}

void TwoJokers(GameState& s) {  // 22
    if (s.jokerCount == 2 && (s.handClass == kNoWin || s.handClass == kSevensOrBetter))
        s.handClass = kThreeOfAKind;
}

void FourOrFiveJokers(GameState& s) {  // 23
    if (s.jokerCount == 4) s.handClass = kFourJokers;
    if (s.jokerCount == 5) s.handClass = kFiveJokers;
}

void HandOver(GameState& s) {  // 24
    s.evaluatePending = 0;
    s.holdLabelsPending = 1;
}

}  // namespace

void EvaluateHand(GameState& s) {
    Hand h;
    for (int p = 1; p <= 5; ++p) {
        h.hold[p] = HoldFlag(s, p);
        h.sorted[p] = SortedRank(s, p);
    }
    SplitCards(s, h);
    CountPairs(s, h);
    SevenOrBetter(s, h);
    CountJokers(s, h);
    JokerWithPair(s);
    ThreeOfAKind(s, h);
    LiftHighAces(h);
    SortRanks(s, h);
    Straight(s, h);
    StraightDraw(s, h);
    StraightMark(s);
    Flush(s, h);
    FlushDraw(s, h);
    FlushMark(s);
    JokerWithTwoPairs(s);
    FullHouseOfRealCards(s, h);
    FourWithJokers(s);
    FourOfAKind(s, h);
    StraightFlushAndMadeHands(s, h);
    FiveOfAKind(s);
    LoneJoker(s);
    TwoJokers(s);
    FourOrFiveJokers(s);
    for (int p = 1; p <= 5; ++p) {
        Rank(s, p) = h.rank[p];
        Suit(s, p) = h.suit[p];
        HoldFlag(s, p) = h.hold[p];
        SortedRank(s, p) = h.sorted[p];
    }
    HandOver(s);
}

GameState EvaluateCards(const HandCards& cards) {
    // Reset once and copied: the analyzer evaluates every final hand of the deck.
    static const GameState kDealt = [] {
        GameState s;
        ApplyEveryPressReset(s);
        return s;
    }();
    GameState s = kDealt;
    for (int p = 1; p <= 5; ++p)
        Card(s, p) = cards[p - 1];
    EvaluateHand(s);
    return s;
}

}  // namespace quibo
