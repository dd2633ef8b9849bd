/*
 * Precomputes, on first use, the integer draw weights and the common scale for every pool size
 * from 0 to kMaxDeck. DrawScale and DrawWeightsOf both read from that one static table, so later
 * calls cost only an index.
 */
#include "trainer/draw_weights.h"

#include <numeric>

namespace quibo {

namespace {

// The lcm of C(pool, m) for m from 0 to 5, never above the pool, lets common / sets divide
// exactly. For a pool of 4 it is lcm(1, 4, 6, 4, 1) = 12.
std::uint64_t LcmOfChoices(int pool) {
    std::uint64_t common = 1;
    for (int m = 0; m <= 5 && m <= pool; ++m)
        common = std::lcm(common, kChoose(pool, m));
    return common;
}

std::int64_t Power(std::int64_t base, int exponent) {
    std::int64_t result = 1;
    while (exponent-- > 0)
        result *= base;
    return result;
}

struct Weights {
    std::array<Int128, kMaxDeck + 1> scale{};
    std::array<DrawWeights, kMaxDeck + 1> weight{};
};

const Weights& AllWeights() {
    // A static local is initialized once; the language makes concurrent first calls wait for it.
    static const Weights kWeights = [] {
        Weights w;
        for (int pool = 0; pool <= kMaxDeck; ++pool) {
            const std::uint64_t common = LcmOfChoices(pool);
            w.scale[pool] = Int128(common) * Power(kLots, 5);
            for (int k = 0; k <= 5; ++k)
                for (int added = 0; added <= k; ++added) {
                    const int drawn = k - added;
                    const std::uint64_t sets = kChoose(pool, drawn);
                    // When fewer than `drawn` cards remain, the set count is 0 and the entry stays
                    // 0.
                    if (sets == 0) continue;
                    // C(k, added) 38^drawn / 39^k for the jokers, 1/sets for the cards.
                    w.weight[pool][k][added] = Int128(kChoose(k, added)) * Power(kLots - 1, drawn) *
                                               Power(kLots, 5 - k) * Int128(common / sets);
                }
        }
        return w;
    }();
    return kWeights;
}

}  // namespace

Int128 DrawScale(int pool) {
    return AllWeights().scale[pool];
}

const DrawWeights& DrawWeightsOf(int pool) {
    return AllWeights().weight[pool];
}

}  // namespace quibo
