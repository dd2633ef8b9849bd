// The totals that games add up to, listed once: each one's column in the
// folded table, its meter, and how it is summed over the journal's games or
// their double-ups. The fold (a write) and the meters (a read) both work from
// this list by column name, so neither depends on the other.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "journal/records.h"
#include "journal/sqlite_db.h"

namespace quibo {

// The rows a total is summed over.
enum class SummedRows { Games, DoubleUps };

struct GameTotal {
    std::string_view column;  // in the folded table
    std::int64_t Meters::*meter;
    SummedRows rows;
    std::string_view sum;  // an SQL aggregate over those rows
};

// The folded table holds exactly these columns (with its id); the migration
// that made it keeps its own text, as every migration does, and a test holds
// the two together.
inline constexpr std::array<GameTotal, 11> kGameTotalColumns = {{
    {"games", &Meters::games, SummedRows::Games, "count(*)"},
    {"staked", &Meters::staked, SummedRows::Games, "sum(stake)"},
    {"won", &Meters::won, SummedRows::Games, "sum(win)"},
    {"collected", &Meters::collected, SummedRows::Games, "sum(collected)"},
    {"bonuses", &Meters::bonuses, SummedRows::Games, "sum(bonus)"},
    {"n_pool_paid", &Meters::nPoolPaid, SummedRows::Games, "sum(n_pool_award)"},
    {"w_pool_paid", &Meters::wPoolPaid, SummedRows::Games, "sum(w_pool_award)"},
    {"double_ups_won", &Meters::doubleUpsWon, SummedRows::DoubleUps, "sum(outcome = 'won')"},
    {"double_up_won_amount", &Meters::doubleUpWonAmount, SummedRows::DoubleUps,
     "sum(CASE WHEN outcome = 'won' THEN risk END)"},
    {"double_ups_lost", &Meters::doubleUpsLost, SummedRows::DoubleUps, "sum(outcome = 'lost')"},
    {"double_up_lost_amount", &Meters::doubleUpLostAmount, SummedRows::DoubleUps,
     "sum(CASE WHEN outcome = 'lost' THEN risk END)"},
}};

// The same totals as meters alone, for code that only walks them.
inline constexpr std::array<std::int64_t Meters::*, kGameTotalColumns.size()> kGameTotals = [] {
    std::array<std::int64_t Meters::*, kGameTotalColumns.size()> meters{};
    for (std::size_t i = 0; i < meters.size(); ++i)
        meters[i] = kGameTotalColumns[i].meter;
    return meters;
}();

// The totals over the games up to this id and their double-ups.
Meters SumGames(Database& db, std::int64_t upToId);

// The folded table's totals, added to `m`; its count of games is also the
// count of games folded.
void AddFolded(Database& db, Meters& m);

// Adds `totals` to the folded table, inside the caller's transaction.
void FoldTotals(Database& db, const Meters& totals);

}  // namespace quibo
