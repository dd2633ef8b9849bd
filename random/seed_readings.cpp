#include "random/seed_readings.h"

#include <sys/random.h>

#include <cerrno>
#include <chrono>

namespace quibo {
namespace {

std::optional<std::array<std::uint64_t, 2>> ReadEntropy() {
    std::array<std::uint64_t, 2> words{};
    ssize_t got;
    do {
        got = getrandom(words.data(), sizeof words, GRND_NONBLOCK);
    } while (got < 0 && errno == EINTR);
    // Requests of up to 256 bytes come whole once the pool is ready, or not at all.
    if (got != static_cast<ssize_t>(sizeof words)) return std::nullopt;
    return words;
}

}  // namespace

SeedReadings ReadSeedReadings() {
    using namespace std::chrono;
    return {static_cast<std::uint64_t>(
                duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count()),
            static_cast<std::uint64_t>(
                duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count()),
            ReadEntropy()};
}

}  // namespace quibo
