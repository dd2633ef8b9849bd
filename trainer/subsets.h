// Dense indices for sets of cards: a set of k distinct cards from a deck of n
// (numbered 0..n-1) has the index of the combinatorial number system,
// sum over its cards in ascending order of C(card, position), so every
// k-set of the deck has its own slot in an array of C(n, k).
#pragma once

#include <array>
#include <cstdint>

namespace quibo {

inline constexpr int kMaxDeck = 52;

// Sums of counts times chances overflow 64 bits; GCC and clang have 128.
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

struct Binomials {
    std::array<std::array<std::uint64_t, 6>, kMaxDeck + 1> table{};
    constexpr Binomials() {
        for (int n = 0; n <= kMaxDeck; ++n) {
            table[n][0] = 1;
            for (int k = 1; k <= 5; ++k)
                table[n][k] = n == 0 ? 0 : table[n - 1][k - 1] + table[n - 1][k];
        }
    }
    // C(n, k) for k up to 5.
    constexpr std::uint64_t operator()(int n, int k) const {
        return k < 0 || n < 0 || k > 5 ? 0 : table[n][k];
    }
};
inline constexpr Binomials kChoose;

// Up to five cards in ascending order.
struct CardSet {
    std::array<int, 5> cards{};  // the places past size stay 0
    int size = 0;
    friend bool operator==(const CardSet&, const CardSet&) = default;

    void Add(int card) {
        int i = size++;
        while (i > 0 && cards[i - 1] > card) {
            cards[i] = cards[i - 1];
            --i;
        }
        cards[i] = card;
    }
    std::uint32_t Index() const {
        std::uint64_t index = 0;
        for (int i = 0; i < size; ++i)
            index += kChoose(cards[i], i + 1);
        return static_cast<std::uint32_t>(index);
    }
};

// Calls visit(set) for every k-subset of 0..n-1, in index order: the lowest
// card that can move up one does, and the cards below it start again.
template <typename Visit>
void ForEachSubset(int n, int k, Visit visit) {
    if (k > n) return;
    CardSet set;
    set.size = k;
    for (int i = 0; i < k; ++i)
        set.cards[i] = i;
    for (;;) {
        visit(set);
        int i = 0;
        while (i < k && set.cards[i] + 1 == (i + 1 < k ? set.cards[i + 1] : n))
            ++i;
        if (i == k) return;
        ++set.cards[i];
        for (int j = 0; j < i; ++j)
            set.cards[j] = j;
    }
}

// Every subset of a set of up to five cards, by bit mask over the set's
// places (bit i: its i-th smallest card): its size and its index.
struct SubsetsOf {
    CardSet whole;
    std::array<int, 32> size{};
    std::array<std::uint32_t, 32> index{};

    explicit SubsetsOf(const CardSet& set) : whole(set) {
        for (int mask = 1; mask < (1 << set.size); ++mask) {
            // The highest card of the subset is its last.
            const int top = 31 - __builtin_clz(static_cast<unsigned>(mask));
            const int rest = mask ^ (1 << top);
            size[mask] = size[rest] + 1;
            index[mask] =
                index[rest] + static_cast<std::uint32_t>(kChoose(set.cards[top], size[mask]));
        }
    }
};

// Calls visit(index) for every card of 0..n-1 outside `set` (of at most four
// cards), in ascending order, with the index of the set with that card added:
// the cards below it keep their places in the sum, those above move up one.
template <typename Visit>
void ForEachExtension(const CardSet& set, int n, Visit visit) {
    std::array<std::uint64_t, 6> above{};
    for (int place = set.size - 1; place >= 0; --place)
        above[place] = above[place + 1] + kChoose(set.cards[place], place + 2);
    std::uint64_t below = 0;
    int place = 0;
    for (int card = 0; card < n; ++card) {
        if (place < set.size && set.cards[place] == card) {
            below += kChoose(card, place + 1);
            ++place;
            continue;
        }
        visit(static_cast<std::uint32_t>(below + kChoose(card, place + 1) + above[place]));
    }
}

}  // namespace quibo
