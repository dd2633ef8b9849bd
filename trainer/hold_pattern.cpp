#include "trainer/hold_pattern.h"

#include <algorithm>
#include <functional>

#include "core/cards.h"
#include "trainer/rank_classes.h"

namespace quibo {

namespace {

constexpr int kAceHigh = 14;

bool IsHigh(int rank) {
    return rank == 1 || rank >= 7;
}

// The straights (ace-low to ace-high) that hold every kept rank.
int StraightsFitting(const KeptCards& kept) {
    int ways = 0;
    for (int low = 1; low <= 10; ++low) {
        bool fits = true;
        for (int i = 0; i < kept.size && fits; ++i) {
            const int rank = kept.rank[i];
            const bool inside = rank >= low && rank <= low + 4;
            fits = inside || (rank == 1 && low == 10);
        }
        ways += fits;
    }
    return ways;
}

bool OneSuit(const KeptCards& kept) {
    return std::all_of(kept.suit.begin(), kept.suit.begin() + kept.size,
                       [&](int suit) { return suit == kept.suit[0]; });
}

int StandingClassOf(const KeptCards& kept) {
    // The places past the kept cards sort to the end.
    std::array<int, 5> ranks;
    ranks.fill(kAceHigh);
    std::copy_n(kept.rank.begin(), kept.size, ranks.begin());
    std::sort(ranks.begin(), ranks.end());
    RanksKey key;
    for (int i = 0; i < kept.size; ++i)
        key.Add(ranks[i]);
    return ClassOfRanks(kept.jokers, key, kept.size >= 2 && OneSuit(kept));
}

// How many kept cards of each rank, by rank (1..13).
using RankCopies = std::array<int, 14>;

// Kept cards with a rank twice or more, or one rank and jokers: what the
// copies make.
HoldPattern OfAKind(const KeptCards& kept, const RankCopies& copies, HoldPattern pattern) {
    RankCopies sizes = copies;
    std::sort(sizes.begin(), sizes.end(), std::greater<>());
    // Only real eights make the eights full that the 888 bonus pays.
    const bool eights = kept.jokers == 0 && copies[8] >= 2;
    pattern.kind = PatternKind::Other;
    if (sizes[1] == 0) {
        const int made = sizes[0] + kept.jokers;
        constexpr PatternKind kMade[] = {PatternKind::Pair, PatternKind::Trips, PatternKind::Quads};
        pattern.kind = kMade[made - 2];
        if (eights && made < 4) pattern.variant = kEights;
        if (made == 2 && !eights) pattern.variant = IsHigh(kept.rank[0]) ? kHighPair : kLowPair;
    }
    if (sizes[0] == 2 && sizes[1] == 2 && sizes[2] == 0 && kept.jokers == 0) {
        pattern.kind = PatternKind::TwoPairs;
        pattern.variant = eights ? kEights : 0;
    }
    return pattern;
}

// Kept cards of different ranks: a draw to a straight or flush, or high cards.
HoldPattern Unpaired(const KeptCards& kept, HoldPattern pattern) {
    for (int i = 0; i < kept.size; ++i)
        pattern.high += IsHigh(kept.rank[i]);
    const bool highCards = pattern.high == kept.size && kept.jokers == 0;
    pattern.ways = StraightsFitting(kept);
    // A lone card is worth most where the most straights can grow around it.
    if (kept.size == 1) {
        pattern.kind = highCards ? PatternKind::HighCards : PatternKind::Other;
        return pattern;
    }
    if (OneSuit(kept))
        pattern.kind = pattern.ways > 0 ? PatternKind::StraightFlush : PatternKind::Flush;
    else if (pattern.ways > 0)
        pattern.kind = PatternKind::Straight;
    else
        pattern.kind = highCards ? PatternKind::HighCards : PatternKind::Other;
    if (pattern.kind == PatternKind::Flush || pattern.kind == PatternKind::HighCards)
        pattern.ways = 0;  // none fit
    return pattern;
}

// Field widths of a pattern's id, lowest bits first.
constexpr int kKindBits = 4, kJokerBits = 3, kCardBits = 3, kWayBits = 4, kHighBits = 3,
              kVariantBits = 4;

}  // namespace

KeptCards KeptCardsOf(const HandCards& dealt, int marks) {
    KeptCards kept;
    for (int p = 0; p < 5; ++p) {
        if (!(marks & (1 << p))) continue;
        if (dealt[p] == kJoker)
            ++kept.jokers;
        else
            kept.Add(RankOf(dealt[p]), SuitOf(dealt[p]));
    }
    return kept;
}

HoldPattern PatternOf(const KeptCards& kept) {
    HoldPattern pattern;
    // Keeping all five is one choice whatever the jokers among them: the
    // hand's class says all.
    if (kept.size + kept.jokers == 5) {
        pattern.kind = PatternKind::StandPat;
        pattern.variant = StandingClassOf(kept);
        return pattern;
    }
    pattern.cards = kept.size + kept.jokers;
    if (kept.size == 0) {
        pattern.jokers = kept.jokers;
        return pattern;
    }
    RankCopies copies{};
    for (int i = 0; i < kept.size; ++i)
        ++copies[kept.rank[i]];
    // A rank twice, or a joker with a single card: the cards make a kind.
    const bool kind =
        *std::max_element(copies.begin(), copies.end()) >= 2 || (kept.size == 1 && kept.jokers > 0);
    return kind ? OfAKind(kept, copies, pattern) : Unpaired(kept, pattern);
}

PatternForms FormsOf(const HoldPattern& pattern) {
    const bool ways = pattern.ways > 0;
    const bool high = pattern.kind == PatternKind::StraightFlush ||
                      pattern.kind == PatternKind::Straight || pattern.kind == PatternKind::Flush;
    PatternForms forms;
    forms.forms[forms.count++] = pattern;
    HoldPattern open = pattern;
    if (ways) {
        open.ways = kAnyWays;
        forms.forms[forms.count++] = open;
    }
    if (high) {
        HoldPattern anyHigh = pattern;
        anyHigh.high = kAnyHigh;
        forms.forms[forms.count++] = anyHigh;
        if (ways) {
            open.high = kAnyHigh;
            forms.forms[forms.count++] = open;
        }
    }
    return forms;
}

std::uint32_t PatternId(const HoldPattern& p) {
    std::uint32_t id = p.variant;
    id = id << kHighBits | p.high;
    id = id << kWayBits | p.ways;
    id = id << kCardBits | p.cards;
    id = id << kJokerBits | p.jokers;
    id = id << kKindBits | static_cast<std::uint32_t>(p.kind);
    return id;
}

HoldPattern PatternFromId(std::uint32_t id) {
    auto take = [&id](int bits) {
        const int field = static_cast<int>(id & ((1u << bits) - 1));
        id >>= bits;
        return field;
    };
    HoldPattern p;
    p.kind = static_cast<PatternKind>(take(kKindBits));
    p.jokers = take(kJokerBits);
    p.cards = take(kCardBits);
    p.ways = take(kWayBits);
    p.high = take(kHighBits);
    p.variant = take(kVariantBits);
    return p;
}

std::uint32_t HighCardsKey(const KeptCards& kept) {
    std::array<int, 5> ranks{};
    for (int i = 0; i < kept.size; ++i)
        ranks[i] = kept.rank[i] == 1 ? kAceHigh : kept.rank[i];
    std::sort(ranks.begin(), ranks.end(), std::greater<>());
    std::uint32_t key = 0;
    for (int rank : ranks)
        key = key << 4 | static_cast<std::uint32_t>(rank);
    return key;
}

}  // namespace quibo
