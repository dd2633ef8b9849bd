// Writing the journal: runs, games, top-ups and each run's checkpoint, each
// a single transaction, so a kill leaves either all of it or none.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "journal/records.h"
#include "journal/sqlite_db.h"

namespace quibo {

// Games beyond this many are folded into the stored totals (see fold.h).
inline constexpr std::int64_t kGamesKept = 10000;

// A new run, its checkpoint the state the start-up left.
std::int64_t InsertRun(Database& db, JournalTime time, const Checkpoint& start);
// How the run ended: "esc", "window", "game" or "not ended".
void EndRun(Database& db, std::int64_t runId, std::optional<JournalTime> time,
            std::string_view ending);

// The game and its double-ups, the run's new checkpoint, and the fold of
// games beyond `gamesKept`.
std::int64_t InsertGame(Database& db, std::int64_t runId, const GameRecord& game,
                        const Checkpoint& after, std::int64_t gamesKept = kGamesKept);
void InsertTopUp(Database& db, std::int64_t runId, JournalTime time, Money amount,
                 const Checkpoint& after);

struct UnendedRun {
    std::int64_t runId;
    Checkpoint checkpoint;
};
// The newest run still marked running, with the state to restore.
std::optional<UnendedRun> FindUnendedRun(Database& db);

}  // namespace quibo
