/*
 * Moves old rows out of the games and judged_hands tables. First the rows with ids up to newestId
 * minus the count to keep are summed into the stored totals. Then those rows are deleted, so the
 * totals plus the remaining rows still give the same meters.
 */
#include "journal/fold.h"

#include <optional>
#include <string>
#include <string_view>

#include "journal/game_totals.h"
#include "journal/grade_totals.h"

namespace quibo {

namespace {

// The newest id to fold out of `table` so that it keeps `kept` rows up to
// `newestId`; none when no row is that old.
std::optional<std::int64_t> LastToFold(Database& db, std::string_view table, std::int64_t newestId,
                                       std::int64_t kept) {
    const std::int64_t lastFolded = newestId - kept;
    Statement oldest(db, "SELECT min(id) FROM " + std::string(table));
    // Example: newestId 1200 with 1000 kept gives 200, and nothing is folded if the oldest id is
    // 201 or later. An empty table folds nothing either.
    if (!oldest.Step() || oldest.IsNull(0) || oldest.Integer(0) > lastFolded) return std::nullopt;
    return lastFolded;
}

void DeleteUpTo(Database& db, std::string_view sql, std::int64_t id) {
    Statement drop(db, sql);
    drop.Bind(1, id).Run();
}

}  // namespace

void FoldOldGames(Database& db, std::int64_t newestId, std::int64_t gamesKept) {
    const std::optional<std::int64_t> lastFolded = LastToFold(db, "games", newestId, gamesKept);
    if (!lastFolded) return;
    // The sums must reach the totals before any row is deleted, or the folded amounts would be
    // lost.
    FoldTotals(db, SumGames(db, *lastFolded));
    // Double-ups are summed by game id, so they go together with their games.
    DeleteUpTo(db, "DELETE FROM double_ups WHERE game_id <= ?", *lastFolded);
    DeleteUpTo(db, "DELETE FROM games WHERE id <= ?", *lastFolded);
}

void FoldOldJudgedHands(Database& db, std::int64_t newestId, std::int64_t kept) {
    const std::optional<std::int64_t> lastFolded = LastToFold(db, "judged_hands", newestId, kept);
    if (!lastFolded) return;
    FoldGrade(db, SumJudgedHands(db, *lastFolded));
    DeleteUpTo(db, "DELETE FROM judged_hands WHERE id <= ?", *lastFolded);
}

}  // namespace quibo
