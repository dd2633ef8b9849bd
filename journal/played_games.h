// The recorded games as the statistics page needs them: the stake, the row
// won and what it paid, and the credit the game left, oldest first. Games
// folded away to keep the file bounded are no longer there.
#pragma once

#include <vector>

#include "core/game_facts.h"
#include "journal/sqlite_db.h"

namespace quibo {

struct PlayedGame {
    Money stake = 0;
    Whole handClass = 0;
    Money paid = 0;  // the hand's win, 888 bonus included, before any double-up
    Money creditAfter = 0;
    // Drawn and settled: a game cut short by a quit has no row and paid nothing.
    bool playedOut = false;
};

std::vector<PlayedGame> ReadPlayedGames(Database& db);

}  // namespace quibo
