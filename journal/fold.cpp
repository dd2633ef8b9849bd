#include "journal/fold.h"

#include "journal/game_totals.h"

namespace quibo {

void FoldOldGames(Database& db, std::int64_t newestId, std::int64_t gamesKept) {
    const std::int64_t lastFolded = newestId - gamesKept;
    Statement oldest(db, "SELECT min(id) FROM games");
    if (!oldest.Step() || oldest.IsNull(0) || oldest.Integer(0) > lastFolded) return;
    FoldTotals(db, SumGames(db, lastFolded));
    Statement dropDoubleUps(db, "DELETE FROM double_ups WHERE game_id <= ?");
    dropDoubleUps.Bind(1, lastFolded).Run();
    Statement dropGames(db, "DELETE FROM games WHERE id <= ?");
    dropGames.Bind(1, lastFolded).Run();
}

}  // namespace quibo
