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

// The cards a hold keeps: how many of each rank, and the suits that all of
// them are in.
struct Held {
    std::array<int, 14> ofRank{};
    int suits = kAllSuits;
    bool ranksDiffer = true;
    int jokers = 0;
};

// The draw of one hold with a given number of new jokers.
struct Draw {
    const Pool& pool;
    const Held& held;
    const ClassesByRanks& classes;  // of the final number of jokers
    const Payouts& pay;
    bool twoOrMoreReal;
};

// A draw's ranks as they are chosen, in ascending order: the key takes in
// each rank, held or drawn, once the choice has come to it.
struct Chosen {
    RanksKey key;
    int suits = kAllSuits;    // that every card so far can be in
    bool ranksDiffer = true;  // no rank twice so far
    std::int64_t sets = 1;    // the sets of cards the chosen ranks stand for
};

// The pay summed over every set of `left` more cards with ranks from `from` up.
std::int64_t PaidOver(const Draw& draw, Chosen chosen, int from, int left) {
    if (left == 0) {
        for (int rank = from; rank <= 13; ++rank)
            for (int copy = 0; copy < draw.held.ofRank[rank]; ++copy)
                chosen.key.Add(rank);
        // With no rank twice, one set a suit they all share is a flush.
        static constexpr std::array<std::int64_t, 16> kSuitCount = {0, 1, 1, 2, 1, 2, 2, 3,
                                                                    1, 2, 2, 3, 2, 3, 3, 4};
        const std::int64_t oneSuit =
            chosen.ranksDiffer && draw.twoOrMoreReal ? kSuitCount[chosen.suits] : 0;
        std::int64_t paid = (chosen.sets - oneSuit) * draw.pay[draw.classes[0][chosen.key.key]];
        if (oneSuit > 0) paid += oneSuit * draw.pay[draw.classes[1][chosen.key.key]];
        return paid;
    }
    std::int64_t paid = 0;
    for (int rank = from; rank <= 13; ++rank) {
        const int held = draw.held.ofRank[rank];
        for (int copy = 0; copy < held; ++copy)
            chosen.key.Add(rank);
        const int available = draw.pool.count[rank];
        Chosen next = chosen;
        next.suits &= draw.pool.suits[rank];
        for (int copies = 1; copies <= std::min(available, left); ++copies) {
            next.key.Add(rank);
            next.ranksDiffer = chosen.ranksDiffer && held + copies == 1;
            next.sets = chosen.sets * static_cast<std::int64_t>(kChoose(available, copies));
            paid += PaidOver(draw, next, rank + 1, left - copies);
        }
    }
    return paid;
}

Int128 ScaledWorth(const Pool& pool, const HandCards& dealt, int marks, const Payouts& pay) {
    Held held;
    for (int p = 0; p < 5; ++p) {
        if (!(marks & (1 << p))) continue;
        if (dealt[p] == kJoker) {
            held.jokers += 1;
            continue;
        }
        held.ranksDiffer = held.ranksDiffer && held.ofRank[RankOf(dealt[p])] == 0;
        held.ofRank[RankOf(dealt[p])] += 1;
        held.suits &= SuitBit(dealt[p]);
    }
    const int replaced = 5 - std::popcount(unsigned(marks));
    Int128 worth = 0;
    for (int added = 0; added <= replaced; ++added) {
        const Int128 weight = DrawWeight(pool.size, replaced, added);
        if (weight == 0) continue;
        const int jokers = held.jokers + added;
        const Draw draw{pool, held, ClassesWithJokers(jokers), pay, 5 - jokers >= 2};
        Chosen chosen;
        chosen.suits = held.suits;
        chosen.ranksDiffer = held.ranksDiffer;
        worth += weight * PaidOver(draw, chosen, 1, replaced - added);
    }
    return worth;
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
    values.suggested = KeptMarks(EvaluateCards(dealt));
    values.scale = scale;
    values.costOfSuggestion = CostAgainstBest(values, values.suggested);
    return values;
}

namespace {
const HoldValue& HoldOf(const HoldValues& values, int marks) {
    return *std::find_if(values.holds.begin(), values.holds.end(),
                         [&](const HoldValue& held) { return held.marks == marks; });
}
}  // namespace

Fraction WorthOf(const HoldValues& values, int marks) {
    return HoldOf(values, marks).perUnit;
}

Fraction CostAgainstBest(const HoldValues& values, int marks) {
    return Reduced(values.holds[0].scaled - HoldOf(values, marks).scaled, values.scale);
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

}  // namespace quibo
