// A player for the journal's tests: plays whole hands on a machine of its own
// (stakes, holds, double-ups, collects), choosing by what it sees, and writes
// each step down as a replay script with a dump at every point that shows a
// fact of the game. Replaying the script gives the dumps the tests read the
// games from.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "test_machine.h"

namespace quibo::testing {

// Where each fact of one game shows, as the index of a dump in the script.
struct PlayedGame {
    std::size_t beforeStake, dealt, beforeDraw, drawn, after;
    Money stake;
    struct Gamble {
        int key;
        bool big;
        std::size_t armed, guessed;
    };
    std::vector<Gamble> gambles;
};

struct PlayedScript {
    std::string script;
    std::vector<PlayedGame> games;
};

PlayedScript PlayGames(std::uint64_t seed, int games);

}  // namespace quibo::testing
