// Keeping the file bounded: games older than the newest `gamesKept` are
// added to the stored totals and deleted, so the meters, which include the
// totals, do not change; judged hands likewise, into the all-time grade's.
#pragma once

#include <cstdint>

#include "journal/sqlite_db.h"

namespace quibo {

// Inside the caller's transaction; `newestId` is the game just written.
void FoldOldGames(Database& db, std::int64_t newestId, std::int64_t gamesKept);
void FoldOldJudgedHands(Database& db, std::int64_t newestId, std::int64_t kept);

}  // namespace quibo
