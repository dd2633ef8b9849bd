#include "journal/fold.h"

#include "journal/meters.h"

namespace quibo {

void FoldOldGames(Database& db, std::int64_t newestId, std::int64_t gamesKept) {
    const std::int64_t lastFolded = newestId - gamesKept;
    Statement oldest(db, "SELECT min(id) FROM games");
    if (!oldest.Step() || oldest.IsNull(0) || oldest.Integer(0) > lastFolded) return;
    Meters totals = SumGames(db, lastFolded);
    Statement add(db, R"sql(
UPDATE folded SET games = games + ?, staked = staked + ?, won = won + ?,
    collected = collected + ?, bonuses = bonuses + ?, n_pool_paid = n_pool_paid + ?,
    w_pool_paid = w_pool_paid + ?, double_ups_won = double_ups_won + ?,
    double_up_won_amount = double_up_won_amount + ?, double_ups_lost = double_ups_lost + ?,
    double_up_lost_amount = double_up_lost_amount + ?
WHERE id = 1)sql");
    for (std::size_t i = 0; i < kGameTotals.size(); ++i)
        add.Bind(static_cast<int>(i + 1), totals.*kGameTotals[i]);
    add.Run();
    Statement dropDoubleUps(db, "DELETE FROM double_ups WHERE game_id <= ?");
    dropDoubleUps.Bind(1, lastFolded).Run();
    Statement dropGames(db, "DELETE FROM games WHERE id <= ?");
    dropGames.Bind(1, lastFolded).Run();
}

}  // namespace quibo
