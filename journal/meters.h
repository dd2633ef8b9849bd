// The meters: lifetime totals computed from the journal with SQL, the
// folded totals of older games included, so they never drift from the games.
#pragma once

#include <array>
#include <cstdint>

#include "journal/records.h"
#include "journal/sqlite_db.h"

namespace quibo {

// The totals that games add up to, in the order of the folded table's
// columns: games, staked, won, collected, bonuses, N and W pools paid, then
// double-ups won (count and amount) and lost (count and amount).
inline constexpr std::array<std::int64_t Meters::*, 11> kGameTotals = {&Meters::games,
                                                                       &Meters::staked,
                                                                       &Meters::won,
                                                                       &Meters::collected,
                                                                       &Meters::bonuses,
                                                                       &Meters::nPoolPaid,
                                                                       &Meters::wPoolPaid,
                                                                       &Meters::doubleUpsWon,
                                                                       &Meters::doubleUpWonAmount,
                                                                       &Meters::doubleUpsLost,
                                                                       &Meters::doubleUpLostAmount};

// The game totals over the games up to this id.
Meters SumGames(Database& db, std::int64_t upToId);

Meters ReadMeters(Database& db);

}  // namespace quibo
