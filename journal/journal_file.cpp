/*
 * Opens the save folder's journal and decides what to do with the file there. OpenOurs opens it
 * and has Judge class it as ours, foreign, newer or damaged; only a file of ours is switched to
 * WAL, set up and migrated. OpenJournalFile leaves a newer file alone. It moves a foreign or
 * damaged file aside with MoveAside and opens a fresh one in its place. Each failure becomes a
 * notice for the player, with the database closed. OpenJournalForWriting opens a second connection
 * with the same sync and foreign-key settings.
 */
#include "journal/journal_file.h"

#include <chrono>
#include <system_error>

#include "journal/schema.h"
#include "journal/schema_check.h"

namespace quibo {

namespace {

enum class Verdict { Ours, Foreign, Newer, Damaged };

std::int64_t PragmaNumber(Database& db, const char* sql) {
    Statement pragma(db, sql);
    // A statement that returns no row reads as 0.
    return pragma.Step() ? pragma.Integer(0) : 0;
}

// Reading the header and the schema is enough to tell most cases apart; the
// tables must be those of the file's version, and the quick check then finds
// damage deeper in the file.
Verdict Judge(Database& db) {
    std::int64_t application = PragmaNumber(db, "PRAGMA application_id");
    std::int64_t version = PragmaNumber(db, "PRAGMA user_version");
    std::int64_t tables = PragmaNumber(db, "SELECT count(*) FROM sqlite_master");
    // A file with version 0 and no tables passes whatever its application id, so a brand-new empty
    // file is taken as ours and set up.
    if (application != kJournalApplicationId && (version != 0 || tables != 0))
        return Verdict::Foreign;
    // The version is a signed number in the header: a negative one is damage.
    if (version < 0) return Verdict::Damaged;
    if (version > LatestJournalVersion()) return Verdict::Newer;
    // A version no newer than ours must still have exactly that version's tables; anything else is
    // damage.
    if (!HasTablesOfVersion(db, version)) return Verdict::Damaged;
    Statement check(db, "PRAGMA quick_check");
    if (!check.Step() || check.Text(0) != "ok") return Verdict::Damaged;
    return Verdict::Ours;
}

void SetUpConnection(Database& db) {
    // Both settings hold per connection, so the reading and the writing connection each set them.
    db.Execute("PRAGMA synchronous = FULL");
    db.Execute("PRAGMA foreign_keys = ON");
}

Database OpenOurs(const std::filesystem::path& file, Verdict& verdict) {
    Database db(file);
    // The busy timeout is set before the first read, so a file held briefly by another connection
    // is waited on rather than failing at once.
    db.Check(sqlite3_busy_timeout(db.Handle(), kJournalBusyMilliseconds));
    verdict = Judge(db);
    // Any other verdict returns a closed database and leaves the file as it is; the caller decides
    // what follows.
    if (verdict != Verdict::Ours) return {};
    db.Execute("PRAGMA journal_mode = WAL");
    SetUpConnection(db);
    MigrateJournal(db);
    return db;
}

// quibo.db.damaged-<seconds since 1970>[-n], with its write-ahead log beside
// it, so that the new journal does not pick up the old one's log.
std::filesystem::path MoveAside(const std::filesystem::path& file) {
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
    std::filesystem::path aside;
    std::error_code error;
    // The first free name wins: when .damaged-S is taken, -S-1, -S-2 and so on follow.
    for (int n = 0;; ++n) {
        aside = file;
        aside += ".damaged-" + std::to_string(seconds) + (n ? "-" + std::to_string(n) : "");
        // A failed check counts as a free name and ends the search; the rename then reports any
        // trouble.
        if (!std::filesystem::exists(aside, error)) break;
    }
    std::filesystem::rename(file, aside);  // throws: then nothing was moved
    for (const char* side : {"-wal", "-shm"}) {
        std::filesystem::path from = file, to = aside;
        from += side;
        to += side;
        // A failed side rename is ignored through the error code.
        std::filesystem::rename(from, to, error);  // absent when the file never had one
    }
    return aside;
}

}  // namespace

bool JournalBusy(const SqlError& error) {
    return error.code == SQLITE_BUSY || error.code == SQLITE_LOCKED;
}

LetteredMessage JournalUnavailable(const SqlError& error) {
    if (JournalBusy(error))
        return {LETTERED("Message",
                         "The game history (%1) is in use by another program. The game plays on "
                         "and keeps its credit as always, but this session's games are not "
                         "recorded."),
                {kJournalFileName}};
    return {LETTERED("Message",
                     "The game history (%1) cannot be opened or written: %2. The game plays on "
                     "and keeps its credit as always, but this session's games are not recorded."),
            {kJournalFileName, error.what()}};
}

Database OpenJournalForWriting(const std::filesystem::path& saveFolder) {
    Database db(JournalPath(saveFolder));
    db.Check(sqlite3_busy_timeout(db.Handle(), kJournalBusyMilliseconds));
    SetUpConnection(db);
    return db;
}

std::filesystem::path JournalPath(const std::filesystem::path& saveFolder) {
    return saveFolder / kJournalFileName;
}

JournalOpening OpenJournalFile(const std::filesystem::path& saveFolder) {
    JournalOpening opening;
    if (saveFolder.empty()) return opening;
    const std::filesystem::path file = JournalPath(saveFolder);
    Verdict verdict = Verdict::Ours;
    try {
        opening.db = OpenOurs(file, verdict);
    } catch (const SqlError& e) {
        // Only NOTADB and CORRUPT count as damage. Any other error, such as a busy file, leaves
        // the file in place and is told.
        if (e.code != SQLITE_NOTADB && e.code != SQLITE_CORRUPT) {
            opening.notice = JournalUnavailable(e);
            return opening;
        }
        verdict = Verdict::Damaged;
    }
    if (verdict == Verdict::Ours) return opening;
    if (verdict == Verdict::Newer) {
        opening.notice = {LETTERED("Message",
                                   "The game history (%1) was written by a newer version of "
                                   "Quibo and is left as it is. The game plays on and keeps its "
                                   "credit as always, but this session's games are not recorded."),
                          {kJournalFileName}};
        return opening;
    }
    // The first verdict is kept, because OpenOurs overwrites verdict for the new file.
    const Verdict found = verdict;
    try {
        std::filesystem::path aside = MoveAside(file);
        opening.db = OpenOurs(file, verdict);
        opening.setAsideAs = aside.filename().string();
        opening.notice = {found == Verdict::Foreign
                              ? LETTERED("Message",
                                         "The game history (%1) was not Quibo's: it was kept as "
                                         "%2 and a new history was started.")
                              : LETTERED("Message",
                                         "The game history (%1) was damaged: it was kept as %2 "
                                         "and a new history was started."),
                          {kJournalFileName, aside.filename().string()}};
    } catch (const std::exception& e) {
        // Whether the move or the new file failed, nothing is opened, and only this notice is
        // told.
        opening.db = {};
        opening.notice = {LETTERED("Message",
                                   "The game history (%1) is damaged and could not be set aside: "
                                   "%2. The game plays on and keeps its credit as always, but "
                                   "this session's games are not recorded."),
                          {kJournalFileName, e.what()}};
    }
    return opening;
}

}  // namespace quibo
