/*
 * Reads every game in the journal, oldest first by id, into the fields the statistics need. paid
 * sums win and bonus, and playedOut requires both complete and drawn.
 */
#include "journal/played_games.h"

namespace quibo {

std::vector<PlayedGame> ReadPlayedGames(Database& db) {
    Statement read(
        db,
        "SELECT stake, hand_class, win + bonus, credit_after, complete AND drawn FROM games "
        "ORDER BY id");
    std::vector<PlayedGame> games;
    while (read.Step())
        games.push_back({read.Integer(0), static_cast<Whole>(read.Integer(1)), read.Integer(2),
                         read.Integer(3), read.Integer(4) != 0});
    return games;
}

}  // namespace quibo
