// Any bytes as quibo.db: opening them must neither crash nor lose them. A
// journal that opens is read back; a file set aside keeps every byte.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "file_bytes.h"
#include "journal/journal_file.h"
#include "journal/meters.h"
#include "journal/recall.h"

namespace quibo::testing {

// Aborts on a broken promise, so that a fuzzer reports it too.
inline void OpenDamagedJournal(const std::filesystem::path& folder, const std::string& bytes) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        std::filesystem::remove(entry.path(), ignored);
    std::ofstream(JournalPath(folder), std::ios::binary) << bytes;
    JournalOpening opening = OpenJournalFile(folder);
    bool keptWhole = FileBytes(JournalPath(folder)) == bytes;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with("quibo.db.damaged-") && !name.ends_with("-wal") &&
            !name.ends_with("-shm"))
            keptWhole = keptWhole || FileBytes(entry.path()) == bytes;
    }
    // An opened journal may have been brought up to date: then it was ours.
    if (!keptWhole && !(opening.db.IsOpen() && !opening.notice)) {
        std::fprintf(stderr, "the damaged journal was lost: %s\n",
                     EnglishText(opening.notice.value_or(LetteredMessage{"", {}})).c_str());
        std::abort();
    }
    if (!opening.db.IsOpen()) return;
    try {
        ReadMeters(opening.db);
        ReadRecentGames(opening.db);
    } catch (const SqlError&) {
        // A failure the journal reports and survives; never a crash.
    }
}

}  // namespace quibo::testing
