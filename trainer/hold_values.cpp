// Each hold is valued by walking the multisets of ranks the draw can bring
// rather than the sets of cards: a multiset stands for all its sets of cards
// at once (a product of binomials), and the suits matter only for how many
// of them share one suit with the held cards. No tables beyond the classes
// by rank are needed, so the first hand is as quick as the next.
#include "trainer/hold_values.h"

#include <algorithm>
#include <bit>

#include "core/cards.h"
#include "trainer/draw_weights.h"
#include "trainer/payouts.h"
#include "trainer/rank_classes.h"

namespace quibo {

namespace {

constexpr int kAllSuits = 0b1111;

int SuitBit(int card) {
    return 1 << (SuitOf(card) - 1);
}

// The cards a draw can bring: how many of each rank, and their suits.
struct Pool {
    std::array<int, 14> count{};
    std::array<int, 14> suits{};
    int size = 0;
};

Pool PoolOf(std::span<const int> deck, const HandCards& dealt) {
    Pool pool;
    for (int card : deck) {
        if (std::find(dealt.begin(), dealt.end(), card) != dealt.end()) continue;
        pool.count[RankOf(card)] += 1;
        pool.suits[RankOf(card)] |= SuitBit(card);
        pool.size += 1;
    }
    return pool;
}

// The real cards of a final hand as they are chosen: how many of each rank,
// and the suits that every one of them can be in.
struct RealCards {
    std::array<int, 14> ofRank{};
    int count = 0;
    int sharedSuits = kAllSuits;
    bool ranksDiffer = true;

    void Add(int rank, int copies, int suits) {
        ofRank[rank] += copies;
        count += copies;
        sharedSuits &= suits;
        ranksDiffer = ranksDiffer && ofRank[rank] == 1;
    }
};

// The pay summed over every set of `left` more cards with ranks from `from`
// up, `sets` counting the sets of cards the ranks chosen so far stand for.
std::int64_t PaidOver(const Pool& pool, const RealCards& hand, int jokers, int from, int left,
                      std::int64_t sets, const Payouts& pay) {
    if (left == 0) {
        RanksKey key;
        for (int rank = 1; rank <= 13; ++rank)
            for (int copy = 0; copy < hand.ofRank[rank]; ++copy)
                key.Add(rank);
        // With every rank drawn once, one set a suit they all share is a flush.
        const std::int64_t oneSuit =
            hand.ranksDiffer && hand.count >= 2 ? std::popcount(unsigned(hand.sharedSuits)) : 0;
        std::int64_t paid = (sets - oneSuit) * pay[ClassOfRanks(jokers, key, false)];
        if (oneSuit > 0) paid += oneSuit * pay[ClassOfRanks(jokers, key, true)];
        return paid;
    }
    std::int64_t paid = 0;
    for (int rank = from; rank <= 13; ++rank)
        for (int copies = 1; copies <= std::min(pool.count[rank], left); ++copies) {
            RealCards next = hand;
            next.Add(rank, copies, pool.suits[rank]);
            paid += PaidOver(pool, next, jokers, rank + 1, left - copies,
                             sets * static_cast<std::int64_t>(kChoose(pool.count[rank], copies)),
                             pay);
        }
    return paid;
}

Int128 ScaledWorth(const Pool& pool, const HandCards& dealt, int marks, const Payouts& pay) {
    RealCards held;
    int heldJokers = 0;
    for (int p = 0; p < 5; ++p) {
        if (!(marks & (1 << p))) continue;
        if (dealt[p] == kJoker)
            heldJokers += 1;
        else
            held.Add(RankOf(dealt[p]), 1, SuitBit(dealt[p]));
    }
    const int replaced = 5 - std::popcount(unsigned(marks));
    Int128 worth = 0;
    for (int added = 0; added <= replaced; ++added) {
        const Int128 weight = DrawWeight(pool.size, replaced, added);
        if (weight != 0)
            worth += weight * PaidOver(pool, held, heldJokers + added, 1, replaced - added, 1, pay);
    }
    return worth;
}

int SuggestedMarks(const HandCards& dealt) {
    const GameState s = EvaluateCards(dealt);
    int marks = 0;
    for (int p = 1; p <= 5; ++p)
        if (HoldFlag(s, p) == 1) marks |= 1 << (p - 1);
    return marks;
}

}  // namespace

HoldValues ValueHolds(const HandCards& dealt, int stake, std::span<const int> deck) {
    const Payouts pay = PayoutsAt(stake);
    const Pool pool = PoolOf(deck, dealt);
    const Int128 scale = DrawScale(pool.size) * stake;
    HoldValues values;
    for (int marks = 0; marks < 32; ++marks) {
        const Int128 scaled = ScaledWorth(pool, dealt, marks, pay);
        values.holds[marks] = {marks, scaled, Reduced(scaled, scale)};
    }
    std::stable_sort(values.holds.begin(), values.holds.end(),
                     [](const HoldValue& a, const HoldValue& b) { return a.scaled > b.scaled; });
    values.suggested = SuggestedMarks(dealt);
    const HoldValue& suggestion = *std::find_if(
        values.holds.begin(), values.holds.end(),
        [&](const HoldValue& hold) { return hold.marks == values.suggested; });
    values.costOfSuggestion = Reduced(values.holds[0].scaled - suggestion.scaled, scale);
    return values;
}

HoldValues ValueHolds(const HandCards& dealt, int stake) {
    static constexpr auto kFullDeck = [] {
        std::array<int, 52> deck{};
        for (int i = 0; i < 52; ++i)
            deck[i] = i + 1;
        return deck;
    }();
    return ValueHolds(dealt, stake, kFullDeck);
}

std::string MarksText(int marks) {
    std::string text;
    for (int p = 0; p < 5; ++p)
        text += marks & (1 << p) ? '1' : '0';
    return text;
}

}  // namespace quibo
