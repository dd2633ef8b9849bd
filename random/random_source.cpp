/*
 * Re-seeds the Mersenne Twister from the two clock readings, its own next output and, when
 * present, the two entropy words, each split into 32-bit halves and mixed through SeedWords.
 */
#include "random/random_source.h"

#include <array>

#include "random/seed_words.h"

namespace quibo {

void RandomSource::Reseed(const SeedReadings& readings) {
    std::array<std::uint64_t, 5> parts = {readings.systemClock, readings.steadyClock, Next()};
    std::size_t partCount = 3;
    if (readings.entropy) {
        parts[3] = (*readings.entropy)[0];
        parts[4] = (*readings.entropy)[1];
        partCount = 5;
    }
    // The sequence takes 32-bit words: each part goes in whole, low half first.
    std::array<std::uint32_t, 2 * parts.size()> words{};
    // Without entropy only six words are passed on, not ten; the zeroed tail of words is never
    // handed to the sequence.
    for (std::size_t i = 0; i < partCount; ++i) {
        words[2 * i] = static_cast<std::uint32_t>(parts[i]);
        words[2 * i + 1] = static_cast<std::uint32_t>(parts[i] >> 32);
    }
    SeedWords seeds(words.data(), 2 * partCount);
    generator_.seed(seeds);
}

}  // namespace quibo
