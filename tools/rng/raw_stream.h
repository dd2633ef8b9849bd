// quibo-cli rng --raw: the generator's outputs as raw bytes, for batteries of
// tests such as dieharder's (`dieharder -g 200` reads them on stdin).
#pragma once

#include <cstdint>
#include <optional>

namespace quibo {

// Plays hands (a deal, then a draw with the rotating holds) and writes every
// output a card or joker lot is drawn from to the file descriptor, as
// little-endian 64-bit words: `count` of them, or until the reader goes away,
// which ends the stream quietly. Returns the exit code: 0, or 1 when a write
// fails for another reason.
int StreamRawOutputs(std::optional<std::uint64_t> seed, std::optional<std::uint64_t> count,
                     int fd);

}  // namespace quibo
