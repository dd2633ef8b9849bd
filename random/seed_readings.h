// What a re-seed of the machine's generator is made from: the wall and steady
// clocks and, where the system gives them, a few bytes of its entropy.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace quibo {

struct SeedReadings {
    std::uint64_t systemClock = 0;  // nanoseconds since the epoch
    std::uint64_t steadyClock = 0;  // nanoseconds since some start
    // getrandom's bytes; empty when the system had none to give at once.
    std::optional<std::array<std::uint64_t, 2>> entropy;
};

// The clocks now and 16 bytes of getrandom(2), asked without blocking: a
// machine started before the kernel's pool is ready deals from its clocks
// alone rather than freezing, and so does one whose system refuses the call.
SeedReadings ReadSeedReadings();

}  // namespace quibo
