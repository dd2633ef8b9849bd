#include "random/seed_words.h"

#include <algorithm>
#include <stdexcept>

namespace quibo {
namespace {

constexpr std::uint32_t Twist(std::uint32_t x) {
    return x ^ (x >> 27);
}

// Positions k, k+p and k+q around a table of n words, stepped together so
// that no step divides.
struct Ring {
    std::size_t n, k, p, q;
    Ring(std::size_t size, std::size_t pOffset, std::size_t qOffset)
        : n(size), k(0), p(pOffset % size), q(qOffset % size) {}
    void Step() {
        k = k + 1 == n ? 0 : k + 1;
        p = p + 1 == n ? 0 : p + 1;
        q = q + 1 == n ? 0 : q + 1;
    }
};

std::size_t TwistSpan(std::size_t n) {
    if (n >= 623) return 11;
    if (n >= 68) return 7;
    if (n >= 39) return 5;
    if (n >= 7) return 3;
    return (n - 1) / 2;
}

}  // namespace

SeedWords::SeedWords(const std::uint32_t* words, std::size_t count) : count_(count) {
    if (count > kMostWords) throw std::length_error("SeedWords: too many words");
    std::copy(words, words + count, words_.begin());
}

void SeedWords::generate(std::uint32_t* begin, std::uint32_t* end) const {
    const std::size_t n = static_cast<std::size_t>(end - begin);
    if (n == 0) return;
    std::fill(begin, end, 0x8b8b8b8bU);
    const std::size_t t = TwistSpan(n);
    const std::size_t p = (n - t) / 2;
    const std::size_t q = p + t;
    const std::size_t m = std::max(count_ + 1, n);

    // Each step's last write is to its own position k, so the word at k-1 is
    // still in hand: carrying it spares the wait on the store just made.
    std::uint32_t last = begin[n - 1];
    Ring r(n, p, q);
    for (std::size_t k = 0; k < m; ++k, r.Step()) {
        const std::uint32_t r1 = 1664525U * Twist(begin[r.k] ^ begin[r.p] ^ last);
        std::uint32_t r2 = r1 + static_cast<std::uint32_t>(r.k);
        if (k == 0)
            r2 = r1 + static_cast<std::uint32_t>(count_);
        else if (k <= count_)
            r2 += words_[k - 1];
        begin[r.p] += r1;
        begin[r.q] += r2;
        begin[r.k] = last = r2;
    }
    for (std::size_t k = m; k < m + n; ++k, r.Step()) {
        const std::uint32_t r3 = 1566083941U * Twist(begin[r.k] + begin[r.p] + last);
        const std::uint32_t r4 = r3 - static_cast<std::uint32_t>(r.k);
        begin[r.p] ^= r3;
        begin[r.q] ^= r4;
        begin[r.k] = last = r4;
    }
}

}  // namespace quibo
