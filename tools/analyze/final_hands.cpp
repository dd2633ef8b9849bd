#include "tools/analyze/final_hands.h"

#include "core/cards.h"
#include "tools/parallel.h"
#include "trainer/rank_classes.h"

namespace quibo::analyze {

namespace {

// The ranks of a set of cards in ascending order, and the suit all of them
// share (0 when they do not, or when there are none).
struct SortedRanks {
    std::array<int, 5> ranks{};
    int size = 0;
    int sharedSuit = 0;

    SortedRanks(const DeckFaces& faces, const CardSet& set) : size(set.size) {
        sharedSuit = set.size > 0 ? faces.suit[set.cards[0]] : 0;
        for (int i = 0; i < set.size; ++i) {
            const int rank = faces.rank[set.cards[i]];
            if (faces.suit[set.cards[i]] != sharedSuit) sharedSuit = 0;
            int place = i;
            for (; place > 0 && ranks[place - 1] > rank; --place)
                ranks[place] = ranks[place - 1];
            ranks[place] = rank;
        }
    }

    // The key of these ranks with one more rank among them.
    RanksKey KeyWith(int rank) const {
        RanksKey key;
        bool placed = false;
        for (int i = 0; i < size; ++i) {
            if (!placed && rank < ranks[i]) {
                key.Add(rank);
                placed = true;
            }
            key.Add(ranks[i]);
        }
        if (!placed) key.Add(rank);
        return key;
    }
};

int ClassOf(const DeckFaces& faces, const CardSet& regular, int jokers) {
    const SortedRanks sorted(faces, regular);
    RanksKey key;
    for (int i = 0; i < sorted.size; ++i)
        key.Add(sorted.ranks[i]);
    return ClassOfRanks(jokers, key, regular.size >= 2 && sorted.sharedSuit != 0);
}

// The hands of `jokers` jokers one card larger than `set`, by class: each
// rank the deck has cards of beyond the set's, one of them in the set's suit
// making a flush where the set has a suit and not the rank.
void CountOneLarger(const DeckFaces& faces, const CardSet& set, int jokers, ClassCounts& sum) {
    const SortedRanks sorted(faces, set);
    std::array<int, 14> inSet{};
    for (int i = 0; i < set.size; ++i)
        inSet[sorted.ranks[i]] += 1;
    for (int rank = 1; rank <= 13; ++rank) {
        const int left = faces.cardsOfRank[rank] - inSet[rank];
        if (left == 0) continue;
        const RanksKey key = sorted.KeyWith(rank);
        const int flush =
            sorted.sharedSuit != 0 && inSet[rank] == 0 && faces.has[rank][sorted.sharedSuit];
        sum[ClassOfRanks(jokers, key, false)] += left - flush;
        if (flush) sum[ClassOfRanks(jokers, key, true)] += 1;
    }
}

// Calls fill(set, index) for every k-subset of the n cards, in blocks of
// consecutive indices dealt round the threads (so that no two threads write
// to one cache line but at a block's edge).
template <typename Fill>
void FillInParallel(int threads, int n, int k, Fill fill) {
    constexpr std::uint32_t kBlock = 4096;
    RunInParallel(threads, [&](int t) {
        std::uint32_t index = 0;
        ForEachSubset(n, k, [&](const CardSet& set) {
            if (index / kBlock % threads == static_cast<std::uint32_t>(t)) fill(set, index);
            ++index;
        });
    });
}

}  // namespace

Deck FullDeck() {
    Deck deck;
    for (int card = 1; card <= 52; ++card)
        deck.push_back(card);
    return deck;
}

DeckFaces::DeckFaces(const Deck& deck) {
    for (int card : deck) {
        rank.push_back(RankOf(card));
        suit.push_back(SuitOf(card));
        cardsOfRank[RankOf(card)] += 1;
        has[RankOf(card)][SuitOf(card)] = true;
    }
}

int FinalHandTables::ClassOfHand(int jokers, const SubsetsOf& subsets, int mask) const {
    return jokers == 0 ? ClassOf(faces_, subsets.whole, 0)
                       : classOfHand_[jokers][subsets.index[mask]];
}

FinalHandTables::FinalHandTables(const Deck& deck, int threads) : faces_(deck) {
    const int n = DeckSize();
    for (int jokers = 0; jokers <= 5; ++jokers) {
        const int regular = 5 - jokers;
        if (jokers > 0) {
            classOfHand_[jokers].assign(kChoose(n, regular), 0);
            FillInParallel(threads, n, regular, [&](const CardSet& hand, std::uint32_t index) {
                classOfHand_[jokers][index] =
                    static_cast<std::uint8_t>(ClassOf(faces_, hand, jokers));
            });
        }
        // A set one card short of a hand counts the hands it grows into. A
        // smaller set adds up the sets one card larger, which meet each of its
        // hands once for every card of the hand outside the set.
        for (int size = regular - 1; size >= 0; --size) {
            std::vector<ClassCounts>& counts = counts_[jokers][size];
            counts.assign(kChoose(n, size), ClassCounts{});
            FillInParallel(threads, n, size, [&](const CardSet& set, std::uint32_t index) {
                ClassCounts& sum = counts[index];
                if (size + 1 == regular) {
                    CountOneLarger(faces_, set, jokers, sum);
                    return;
                }
                ForEachExtension(set, n, [&](std::uint32_t larger) {
                    const ClassCounts& around = counts_[jokers][size + 1][larger];
                    for (int c = 0; c < kHandClassCount; ++c)
                        sum[c] += around[c];
                });
                for (int c = 0; c < kHandClassCount; ++c)
                    sum[c] /= regular - size;
            });
        }
    }
}

}  // namespace quibo::analyze
