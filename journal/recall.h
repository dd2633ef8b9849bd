// Reading the last games back, newest first, for the recall pages and
// quibo-cli recall.
#pragma once

#include <cstdint>
#include <vector>

#include "journal/records.h"
#include "journal/sqlite_db.h"

namespace quibo {

inline constexpr int kRecalledGames = 10;

std::vector<GameRecord> ReadRecentGames(Database& db, std::int64_t count = kRecalledGames);

}  // namespace quibo
