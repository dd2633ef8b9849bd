// The meters: lifetime totals computed from the journal with SQL, the
// folded totals of older games and judged hands included, so they never
// drift from the games, and the all-time grade with them.
#pragma once

#include "journal/game_totals.h"
#include "journal/records.h"
#include "journal/sqlite_db.h"

namespace quibo {

Meters ReadMeters(Database& db);

}  // namespace quibo
