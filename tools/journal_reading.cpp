#include "tools/journal_reading.h"

#include <CLI/CLI.hpp>

#include "journal/journal_file.h"
#include "journal/meters.h"
#include "journal/schema.h"
#include "tools/eval.h"

namespace quibo {

void AddJournalFolder(CLI::App* command, std::string& saveDir) {
    command->add_option("--save-dir", saveDir, "Folder of quibo.db")
        ->required()
        ->check(CLI::ExistingDirectory);
}

std::shared_ptr<JournalListing> AddJournalListing(CLI::App* command, const std::string& things,
                                                  const std::string& order) {
    auto o = std::make_shared<JournalListing>();
    AddJournalFolder(command, o->saveDir);
    command->add_option("--last", o->last, "How many " + things + ", " + order)
        ->check(CLI::Range(std::int64_t{1}, std::int64_t{1000000}));
    command->add_flag("--json", o->json, "Print the " + things + " as JSON");
    return o;
}

namespace {

// A journal an older version wrote is read through a copy in memory brought
// up to date, so the file itself is never migrated by a look at it.
Database UpToDate(Database db) {
    if (JournalVersion(db) >= LatestJournalVersion()) return db;
    Database copy = Database::InMemory();
    sqlite3_backup* backup = sqlite3_backup_init(copy.Handle(), "main", db.Handle(), "main");
    if (!backup) copy.Check(sqlite3_errcode(copy.Handle()));
    sqlite3_backup_step(backup, -1);
    copy.Check(sqlite3_backup_finish(backup));
    MigrateJournal(copy);
    return copy;
}

}  // namespace

// Read only: looking at the history never creates or changes it. With no
// write-ahead log beside it the file holds every game and no game is writing
// it, so it is read as unchanging, which makes no side file (and works in a
// folder that cannot be written); with a log, a game is running or one
// crashed, and the log is read with it.
std::optional<Database> OpenForReading(const std::filesystem::path& folder, std::ostream& err) {
    const std::filesystem::path file = JournalPath(folder);
    std::filesystem::path log = file;
    log += "-wal";
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        err << "no game history in " << folder.string() << " (" << kJournalFileName
            << " is missing)\n";
        return std::nullopt;
    }
    try {
        Database opened =
            std::filesystem::exists(log, error) ? Database(file, true) : Database::Unchanging(file);
        opened.Check(sqlite3_busy_timeout(opened.Handle(), kJournalBusyMilliseconds));
        Database db = UpToDate(std::move(opened));
        ReadMeters(db);  // proves the tables are there before any output
        return db;
    } catch (const SqlError& e) {
        err << "cannot read the game history " << file.string() << ": " << e.what() << '\n';
        return std::nullopt;
    }
}

std::string CardsLine(const HandCards& cards) {
    std::string line;
    for (Whole card : cards)
        line += (line.empty() ? "" : " ") + CardText(card);
    return line;
}

std::string MarksLine(HoldMarks marks) {
    std::string line;
    for (int p = 1; p <= 5; ++p)
        line += Marked(marks, p) ? 'H' : '-';
    return line;
}

nlohmann::ordered_json CardsJson(const HandCards& cards) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (Whole card : cards)
        list.push_back(CardText(card));
    return list;
}

nlohmann::ordered_json MarksJson(HoldMarks marks) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (int p = 1; p <= 5; ++p)
        list.push_back(Marked(marks, p));
    return list;
}

}  // namespace quibo
