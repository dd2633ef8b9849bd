/*
 * Streams the generator's draw outputs for external test batteries. A DrawingPlatform's onOutput
 * hook appends each output's bytes to a batch while hands are dealt and drawn. The batch is
 * written once it reaches 64 KiB or the requested count is met.
 */
#include "tools/rng/raw_stream.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <vector>

#include "tools/rng/machine_draws.h"

namespace quibo {
namespace {

// Writes all of `bytes`; false when the descriptor will take no more.
bool WriteAll(int fd, const std::vector<unsigned char>& bytes, int& error) {
    // A partial write resumes where it stopped, and a write interrupted by a signal is retried.
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote < 0) {
            error = errno;
            return false;
        }
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

void AppendLittleEndian(std::vector<unsigned char>& bytes, std::uint64_t word) {
    // Least significant byte first: 0x0102 becomes 02 01 followed by six zero bytes.
    for (int shift = 0; shift < 64; shift += 8)
        bytes.push_back(static_cast<unsigned char>(word >> shift));
}

}  // namespace

int StreamRawOutputs(std::optional<std::uint64_t> seed, std::optional<std::uint64_t> count,
                     int fd) {
    // A reader that closes the pipe ends the stream by EPIPE, not by a signal.
    std::signal(SIGPIPE, SIG_IGN);
    constexpr std::size_t kBatchWords = 8192;
    // Without --count, UINT64_MAX words in practice means until the reader closes the pipe or a
    // write fails.
    std::uint64_t left = count.value_or(UINT64_MAX);
    std::vector<unsigned char> batch;
    // The slack lets the last hand's outputs push the batch past the threshold without
    // reallocating.
    batch.reserve(kBatchWords * 8 + 256);
    DrawingPlatform platform(seed);
    platform.onOutput = [&](std::uint64_t output) {
        // Stops appending mid-hand, so exactly count words are written.
        if (left == 0) return;
        AppendLittleEndian(batch, output);
        --left;
    };
    GameState s;
    for (std::uint64_t hand = 0; left > 0; ++hand) {
        DealHand(s, platform);
        DrawHand(s, platform, RotatingHolds(hand));
        // Keeps playing hands while the batch is short, but writes a final partial batch as soon
        // as count is exhausted.
        if (batch.size() < kBatchWords * 8 && left > 0) continue;
        int error = 0;
        if (!WriteAll(fd, batch, error)) {
            if (error == EPIPE) return 0;
            std::cerr << "rng: cannot write the stream: " << std::strerror(error) << '\n';
            return 1;
        }
        batch.clear();
    }
    return 0;
}

}  // namespace quibo
