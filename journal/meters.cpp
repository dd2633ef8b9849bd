#include "journal/meters.h"

#include <limits>

namespace quibo {

namespace {

void AddFolded(Database& db, Meters& m) {
    Statement folded(db,
                     "SELECT games, staked, won, collected, bonuses, n_pool_paid, w_pool_paid, "
                     "double_ups_won, double_up_won_amount, double_ups_lost, "
                     "double_up_lost_amount FROM folded WHERE id = 1");
    if (!folded.Step()) return;
    m.gamesFolded = folded.Integer(0);
    for (std::size_t i = 0; i < kGameTotals.size(); ++i)
        m.*kGameTotals[i] += folded.Integer(static_cast<int>(i));
}

// Runs count the time played on a steady clock; those recorded before it
// was kept count by the wall clock, up to their end or last checkpoint.
void AddRuns(Database& db, Meters& m) {
    Statement runs(db,
                   "SELECT count(*), coalesce(sum(coalesce(r.played, max(0, coalesce(r.ended, "
                   "c.time, r.started) - r.started))), 0) FROM runs r "
                   "LEFT JOIN checkpoints c ON c.run_id = r.id");
    runs.Step();
    m.runs = runs.Integer(0);
    m.timePlayed = runs.Integer(1);
    Statement topUps(db, "SELECT coalesce(sum(amount), 0) FROM top_ups");
    topUps.Step();
    m.operatorCredit = topUps.Integer(0);
}

}  // namespace

Meters SumGames(Database& db, std::int64_t upToId) {
    Statement games(db,
                    "SELECT count(*), coalesce(sum(stake), 0), coalesce(sum(win), 0), "
                    "coalesce(sum(collected), 0), coalesce(sum(bonus), 0), "
                    "coalesce(sum(n_pool_award), 0), coalesce(sum(w_pool_award), 0) "
                    "FROM games WHERE id <= ?");
    Statement doubleUps(db,
                        "SELECT coalesce(sum(outcome = 'won'), 0), "
                        "coalesce(sum(CASE WHEN outcome = 'won' THEN risk END), 0), "
                        "coalesce(sum(outcome = 'lost'), 0), "
                        "coalesce(sum(CASE WHEN outcome = 'lost' THEN risk END), 0) "
                        "FROM double_ups WHERE game_id <= ?");
    games.Bind(1, upToId).Step();
    doubleUps.Bind(1, upToId).Step();
    // The games' seven totals come first, the double-ups' four after them.
    Meters m;
    for (std::size_t i = 0; i < kGameTotals.size(); ++i)
        m.*kGameTotals[i] =
            i < 7 ? games.Integer(static_cast<int>(i)) : doubleUps.Integer(static_cast<int>(i - 7));
    return m;
}

Meters ReadMeters(Database& db) {
    Meters m = SumGames(db, std::numeric_limits<std::int64_t>::max());
    AddFolded(db, m);
    AddRuns(db, m);
    return m;
}

}  // namespace quibo
