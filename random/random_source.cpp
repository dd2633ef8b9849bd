#include "random/random_source.h"

#include <vector>

namespace quibo {

void RandomSource::Reseed(const SeedReadings& readings) {
    std::vector<std::uint64_t> parts = {readings.systemClock, readings.steadyClock, Next()};
    if (readings.entropy) parts.insert(parts.end(), readings.entropy->begin(), readings.entropy->end());
    // seed_seq takes 32-bit words: each part goes in whole, low half first.
    std::vector<std::uint32_t> words;
    for (std::uint64_t part : parts) {
        words.push_back(static_cast<std::uint32_t>(part));
        words.push_back(static_cast<std::uint32_t>(part >> 32));
    }
    std::seed_seq seeds(words.begin(), words.end());
    generator_.seed(seeds);
}

}  // namespace quibo
