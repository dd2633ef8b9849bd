// The standard library's seed sequence, word for word, without its cost: the
// generator is re-seeded twice a hand, and std::seed_seq spends four integer
// divisions on each of its 1,248 mixing steps and a heap block on its input.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace quibo {

class SeedWords {
public:
    using result_type = std::uint32_t;
    static constexpr std::size_t kMostWords = 16;

    // At most kMostWords words; the sequence mixes exactly the ones given.
    SeedWords(const std::uint32_t* words, std::size_t count);

    std::size_t size() const { return count_; }
    // The same words std::seed_seq::generate writes for the same input.
    void generate(std::uint32_t* begin, std::uint32_t* end) const;

private:
    std::array<std::uint32_t, kMostWords> words_{};
    std::size_t count_;
};

}  // namespace quibo
