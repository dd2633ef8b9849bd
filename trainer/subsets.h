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
    std::array<int, 5> cards{};
    int size = 0;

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

// Calls visit(set) for every k-subset of 0..n-1, in index order.
template <typename Visit>
void ForEachSubset(int n, int k, Visit visit) {
    if (k > n) return;
    CardSet set;
    set.size = k;
    for (int i = 0; i < k; ++i)
        set.cards[i] = i;
    for (;;) {
        visit(set);
        int i = k - 1;
        while (i >= 0 && set.cards[i] == n - k + i)
            --i;
        if (i < 0) return;
        ++set.cards[i];
        for (int j = i + 1; j < k; ++j)
            set.cards[j] = set.cards[j - 1] + 1;
    }
}

}  // namespace quibo
