// The machine's random source, the same for the window and quibo-cli: a
// 64-bit Mersenne Twister that the engine re-seeds before every deal and
// draw, from the clocks, the system's entropy and its own next output.
#pragma once

#include <cstdint>
#include <random>

#include "random/seed_readings.h"

namespace quibo {

// The fraction a 64-bit output gives: its top 53 bits, every double of that
// grid in [0, 1).
constexpr double FractionOf(std::uint64_t output) {
    return static_cast<double>(output >> 11) * 0x1.0p-53;
}

class RandomSource {
public:
    // Mixes the readings with the generator's next output, so that a re-seed
    // never throws away what the stream had, and two machines whose clocks
    // read alike still differ by their entropy.
    void Reseed(const SeedReadings& readings);
    std::uint64_t Next() { return generator_(); }
    double NextFraction() { return FractionOf(Next()); }

private:
    std::mt19937_64 generator_;
};

}  // namespace quibo
