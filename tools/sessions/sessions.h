// quibo-cli sessions: whole runs played on the full machine from a starting
// credit until the game ends, broke or at the ceiling, and what they come to.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/game_state.h"
#include "tools/hand_player.h"

namespace quibo {

struct SessionsOptions {
    Money start = 1000;
    PlayPolicy policy;
    std::uint64_t sessions = 1000;
    std::uint64_t seed = 1;
    int threads = 1;
    // A run still going after this many hands is counted as unfinished.
    std::uint64_t mostHands = 20'000'000;
};

enum class Ending { Broke, Ceiling, Unfinished };

// The money (credit and stake) after hands 0, stride, 2 x stride ... : the
// stride doubles as the run goes on, so a path keeps at most kPathPoints.
inline constexpr std::size_t kPathPoints = 256;
struct MoneyPath {
    std::uint64_t stride = 1;
    std::vector<Money> money;
    void Add(std::uint64_t hand, Money value);
};

struct RunRecord {
    Ending ending = Ending::Unfinished;
    std::uint64_t hands = 0;
    double seconds = 0;  // the machine's own time
    Money last = 0;      // the money at the end
    MoneyPath path;
    // Hands at the full stake, for the return a hand.
    std::uint64_t fullHands = 0;
    long double fullStaked = 0, fullPaid = 0, fullPaidSquares = 0;
};

// Each run on a fresh machine seeded from the seed and its number, so the
// records do not depend on the thread count. `progress` hears of runs done.
std::vector<RunRecord> PlaySessions(const SessionsOptions& options,
                                    const std::function<void(std::uint64_t)>& progress = {});

}  // namespace quibo
