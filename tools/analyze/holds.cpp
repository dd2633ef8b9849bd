#include "tools/analyze/holds.h"

#include <algorithm>

#include "core/cards.h"
#include "core/evaluator.h"

namespace quibo::analyze {

namespace {

constexpr int kJokerItem = -1;

struct Marks {
    Hold hold;
    bool straightDraw = false;
};

// What the machine marks for the positions in this order (deck numbers, or
// kJokerItem for a joker).
Marks MarksOf(const Deck& deck, const std::array<int, 5>& items) {
    HandCards cards;
    for (int i = 0; i < 5; ++i)
        cards[i] = items[i] == kJokerItem ? kJoker : deck[items[i]];
    GameState s = EvaluateCards(cards);
    Marks marks;
    for (int p = 1; p <= 5; ++p) {
        if (HoldFlag(s, p) != 1) continue;
        if (items[p - 1] == kJokerItem)
            marks.hold.jokers += 1;
        else
            marks.hold.regular.Add(items[p - 1]);
    }
    marks.straightDraw = s.straightDrawFound == 1;
    return marks;
}

bool TwoCardsShareARank(const Deck& deck, const CardSet& regular) {
    for (int i = 0; i < regular.size; ++i)
        for (int j = i + 1; j < regular.size; ++j)
            if (RankOf(deck[regular.cards[i]]) == RankOf(deck[regular.cards[j]])) return true;
    return false;
}

}  // namespace

DrawCounts CountDraws(const FinalHandTables& tables, const DealtHand& dealt, const Hold& hold) {
    DrawCounts draws;
    draws.replaced = 5 - hold.regular.size - hold.jokers;
    const SubsetsOf subsets(dealt.regular);
    int held = 0;
    for (int i = 0; i < dealt.regular.size; ++i)
        if (std::find(hold.regular.cards.begin(), hold.regular.cards.begin() + hold.regular.size,
                      dealt.regular.cards[i]) != hold.regular.cards.begin() + hold.regular.size)
            held |= 1 << i;
    const int discarded = ((1 << dealt.regular.size) - 1) & ~held;
    // Final hands that keep the held cards and none of the discarded ones, by
    // inclusion-exclusion over the discarded cards they would contain.
    for (int extra = discarded;; extra = (extra - 1) & discarded) {
        const int contained = held | extra;
        const std::int64_t sign = __builtin_popcount(static_cast<unsigned>(extra)) % 2 ? -1 : 1;
        for (int added = 0;
             added <= draws.replaced && subsets.size[contained] <= 5 - hold.jokers - added; ++added)
            tables.AddContaining(hold.jokers + added, subsets, contained, sign,
                                 draws.byNewJokers[added]);
        if (extra == 0) break;
    }
    return draws;
}

ExactValue ValueOf(const DrawCounts& draws, int poolSize, const Payouts& pay) {
    ExactValue value = 0;
    for (int added = 0; added <= draws.replaced; ++added) {
        ExactValue paid = 0;
        for (int c = 0; c < kHandClassCount; ++c)
            paid += ExactValue(draws.byNewJokers[added][c]) * pay[c];
        value += DrawWeight(poolSize, draws.replaced, added) * paid;
    }
    return value;
}

std::vector<Hold> AllHolds(const DealtHand& dealt) {
    std::vector<Hold> holds;
    for (int mask = 0; mask < (1 << dealt.regular.size); ++mask)
        for (int jokers = 0; jokers <= dealt.jokers; ++jokers) {
            Hold hold;
            hold.jokers = jokers;
            for (int i = 0; i < dealt.regular.size; ++i)
                if (mask & (1 << i)) hold.regular.Add(dealt.regular.cards[i]);
            holds.push_back(hold);
        }
    return holds;
}

// The marks depend on the order of the positions only in two places: the
// straight draw picks the card to replace by position among cards of equal
// rank (jokers are alike, so only a real pair matters), and the flush test
// looks at positions 1 to 4, which matters only with four jokers. Every
// other step reads ranks and suits as a set.
std::vector<Hold> MachineHolds(const Deck& deck, const DealtHand& dealt) {
    std::array<int, 5> items{};
    int next = 0;
    for (int j = 0; j < dealt.jokers; ++j)
        items[next++] = kJokerItem;
    for (int i = 0; i < dealt.regular.size; ++i)
        items[next++] = dealt.regular.cards[i];
    Marks first = MarksOf(deck, items);
    bool orderMatters =
        dealt.jokers == 4 || (first.straightDraw && TwoCardsShareARank(deck, dealt.regular));
    if (!orderMatters) return {first.hold};
    std::vector<Hold> holds;
    std::sort(items.begin(), items.end());
    do
        holds.push_back(MarksOf(deck, items).hold);
    while (std::next_permutation(items.begin(), items.end()));
    return holds;
}

}  // namespace quibo::analyze
