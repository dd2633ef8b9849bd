// The journal's tables and their migrations: each step takes the file from
// one schema version (PRAGMA user_version) to the next, so an older journal
// is brought up to date and a newer one is recognised and left alone.
#pragma once

#include <cstdint>

#include "journal/sqlite_db.h"

namespace quibo {

// Marks the file as Quibo's journal (PRAGMA application_id).
inline constexpr std::int64_t kJournalApplicationId = 0x51756962;  // "Quib"
std::int64_t LatestJournalVersion();
// The version the file is at.
std::int64_t JournalVersion(Database& db);

// Runs the steps the file lacks up to `toVersion`, each in its own transaction.
void MigrateJournal(Database& db, std::int64_t toVersion = LatestJournalVersion());

}  // namespace quibo
