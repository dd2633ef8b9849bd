// Opening quibo.db in the save folder, whatever lies there. A file that is
// not a database, is damaged or is someone else's is moved aside under a new
// name (never deleted) and a new journal is started; one from a newer
// version, one locked by another program, or a folder that cannot be written
// leaves the run without a journal. The game plays on in every case: the
// notice says once, in plain words, what happened.
#pragma once

#include <optional>

#include "core/lettered_message.h"

#include <filesystem>
#include <string>

#include "journal/sqlite_db.h"

namespace quibo {

inline constexpr const char* kJournalFileName = "quibo.db";

// How long a write waits for a lock held by another program before the
// journal gives up for the run.
inline constexpr int kJournalBusyMilliseconds = 200;

struct JournalOpening {
    Database db;                            // closed when the run keeps no journal
    std::optional<LetteredMessage> notice;  // for the player; none when all went well
    std::string setAsideAs;                 // the name a damaged or foreign file was kept under
};

std::filesystem::path JournalPath(const std::filesystem::path& saveFolder);

// The notice for a journal that SQLite cannot keep this run, and why.
LetteredMessage JournalUnavailable(const SqlError& error);
// Whether SQLite failed because another program holds the file.
bool JournalBusy(const SqlError& error);

// An empty folder keeps no journal and says nothing.
JournalOpening OpenJournalFile(const std::filesystem::path& saveFolder);

// A second connection to a journal OpenJournalFile opened, for the writer;
// throws SqlError when it cannot be had.
Database OpenJournalForWriting(const std::filesystem::path& saveFolder);

}  // namespace quibo
