#include "journal/meters.h"

#include <limits>

#include "journal/grade_totals.h"

namespace quibo {

namespace {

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
    // A run from before the count was kept counts the games it still holds.
    Statement newest(db,
                     "SELECT r.games_before, (SELECT count(*) FROM games g WHERE g.run_id = r.id) "
                     "FROM runs r ORDER BY r.id DESC LIMIT 1");
    if (newest.Step())
        m.gamesThisRun = newest.IsNull(0) ? newest.Integer(1) : m.games - newest.Integer(0);
    Statement topUps(db, "SELECT coalesce(sum(amount), 0) FROM top_ups");
    topUps.Step();
    m.operatorCredit = topUps.Integer(0);
}

}  // namespace

Meters ReadMeters(Database& db) {
    Meters m = SumGames(db, std::numeric_limits<std::int64_t>::max());
    AddFolded(db, m);
    AddRuns(db, m);
    m.grade = ReadGrade(db);
    return m;
}

}  // namespace quibo
