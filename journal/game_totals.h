// The totals that games add up to, listed once: each one's column in the
// folded table, its meter, and how it is summed over the journal's games or
// their double-ups. The fold (a write) and the meters (a read) both work from
// this list by column name, so neither depends on the other.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "journal/records.h"
#include "journal/sqlite_db.h"

namespace quibo {

// The rows a total is summed over.
enum class SummedRows { Games, DoubleUps };

struct GameTotal {
    std::string_view column;      // in the folded table
    std::int64_t Meters::*meter;  // none: the wins of pay-table row `row`
    SummedRows rows;
    std::string_view sum;  // an SQL aggregate over those rows
    int row = 0;
};

// The folded table holds exactly these columns (with its id); the migration
// that made it keeps its own text, as every migration does, and a test holds
// the two together.
inline constexpr std::array<GameTotal, 25> kGameTotalColumns = {{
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
    {"bonus_hits", &Meters::bonusHits, SummedRows::Games, "sum(bonus > 0)"},
    {"n_pool_hits", &Meters::nPoolHits, SummedRows::Games, "sum(n_pool_award > 0)"},
    {"w_pool_hits", &Meters::wPoolHits, SummedRows::Games, "sum(w_pool_award > 0)"},
    // The eights full (class 12) pays on the full-house row.
    {"row_1_wins", nullptr, SummedRows::Games, "sum(hand_class = 1)", 1},
    {"row_2_wins", nullptr, SummedRows::Games, "sum(hand_class = 2)", 2},
    {"row_3_wins", nullptr, SummedRows::Games, "sum(hand_class = 3)", 3},
    {"row_4_wins", nullptr, SummedRows::Games, "sum(hand_class = 4)", 4},
    {"row_5_wins", nullptr, SummedRows::Games, "sum(hand_class = 5)", 5},
    {"row_6_wins", nullptr, SummedRows::Games, "sum(hand_class IN (6, 12))", 6},
    {"row_7_wins", nullptr, SummedRows::Games, "sum(hand_class = 7)", 7},
    {"row_8_wins", nullptr, SummedRows::Games, "sum(hand_class = 8)", 8},
    {"row_9_wins", nullptr, SummedRows::Games, "sum(hand_class = 9)", 9},
    {"row_10_wins", nullptr, SummedRows::Games, "sum(hand_class = 10)", 10},
    {"row_11_wins", nullptr, SummedRows::Games, "sum(hand_class = 11)", 11},
}};

// The meter a total is kept in, of the meters or the meters read-only.
template <class M>
requires std::same_as<std::remove_const_t<M>, Meters>
auto& MeterOf(M& m, const GameTotal& total) {
    return total.meter ? m.*total.meter : m.rowWins[static_cast<std::size_t>(total.row)];
}

// The totals over the games up to this id and their double-ups.
Meters SumGames(Database& db, std::int64_t upToId);

// The folded table's totals, added to `m`; its count of games is also the
// count of games folded.
void AddFolded(Database& db, Meters& m);

// Adds `totals` to the folded table, inside the caller's transaction.
void FoldTotals(Database& db, const Meters& totals);

}  // namespace quibo
