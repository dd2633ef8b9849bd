// quibo.db wherever a save folder can be: a journal whose tables are not the
// ones its version made is set aside like any damaged file, a folder path as
// long as the save file takes keeps a journal, and reading the history leaves
// nothing behind in the folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "journal/journal_file.h"
#include "journal/recall.h"
#include "journal_player.h"
#include "replay_script.h"
#include "tools/journal_commands.h"

namespace quibo::testing {
namespace {

// The same whole game every run, whatever was saved, and a clean end, so
// that no run is left to restore.
std::string OneGame() {
    return "answer no\n" + PlayGames(3, 1).script + "key ESC\n";
}

std::set<std::string> FileNames(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

bool HasDamagedCopy(const std::filesystem::path& folder) {
    for (const std::string& name : FileNames(folder))
        if (name.starts_with("quibo.db.damaged-")) return true;
    return false;
}

std::size_t RecordedGames(const std::filesystem::path& folder) {
    Database db(JournalPath(folder));
    return ReadRecentGames(db).size();
}

struct SchemaCase {
    const char* name;
    const char* sql;  // run on a journal of one game
    bool damaged;
};

void PrintTo(const SchemaCase& c, std::ostream* out) {
    *out << c.name;
}

const SchemaCase kSchemaCases[] = {
    {"intact", "", false},
    {"a table dropped", "DROP TABLE checkpoints", true},
    {"a column dropped", "ALTER TABLE games DROP COLUMN bonus", true},
    {"a column renamed", "ALTER TABLE double_ups RENAME COLUMN risk TO gamble", true},
    {"the judged hands dropped", "DROP TABLE judged_hands", true},
    // Nothing the journal reads is missing: an index of one's own is no damage.
    {"an index added", "CREATE INDEX games_by_win ON games(win)", false},
};

class JournalSchema : public ::testing::TestWithParam<SchemaCase> {};

TEST_P(JournalSchema, AJournalWithoutTheTablesOfItsVersionIsSetAsideAndANewOneKept) {
    const SchemaCase& c = GetParam();
    TempFolder folder;
    ASSERT_EQ(RunScript(OneGame(), folder.path, true).code, 0);
    const std::size_t firstRun = RecordedGames(folder.path);
    Database(JournalPath(folder.path)).Execute(c.sql);

    ReplayResult r = RunScript(OneGame(), folder.path, true);
    ASSERT_EQ(r.code, 0) << r.errors;
    EXPECT_EQ(HasDamagedCopy(folder.path), c.damaged);
    EXPECT_EQ(RecordedGames(folder.path), c.damaged ? firstRun : 2 * firstRun);
}

INSTANTIATE_TEST_SUITE_P(Cases, JournalSchema, ::testing::ValuesIn(kSchemaCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (ch == ' ') ch = '_';
                             return name;
                         });

// A folder path of about `length` bytes, each folder's name within the
// 255 bytes a name may have.
std::filesystem::path LongFolder(const std::filesystem::path& base, std::size_t length) {
    std::filesystem::path folder = base;
    while (folder.native().size() + 201 <= length)
        folder /= std::string(200, 'f');
    std::filesystem::create_directories(folder);
    return folder;
}

class JournalLongPath : public ::testing::TestWithParam<std::size_t> {};

TEST_P(JournalLongPath, AFolderPathTheSaveTakesKeepsAJournalWrittenAheadAndReopened) {
    TempFolder base;
    const std::filesystem::path folder = LongFolder(base.path, GetParam());
    {
        JournalOpening opening = OpenJournalFile(folder);
        ASSERT_TRUE(opening.db.IsOpen())
            << EnglishText(opening.notice.value_or(LetteredMessage{"", {}}));
        Statement mode(opening.db, "PRAGMA journal_mode");
        ASSERT_TRUE(mode.Step());
        EXPECT_EQ(mode.Text(0), "wal");
        const std::set<std::string> names = FileNames(folder);
        EXPECT_TRUE(names.contains("quibo.db-wal") && names.contains("quibo.db-shm"));
    }
    for (int run = 0; run < 2; ++run)
        ASSERT_EQ(RunScript(OneGame(), folder, true).code, 0);
    EXPECT_EQ(RecordedGames(folder), 2u);
}

INSTANTIATE_TEST_SUITE_P(Lengths, JournalLongPath, ::testing::Values(1000u, 3900u));

struct ReadingCase {
    const char* folderName;
    bool gameRunning;  // a writer holds the journal, its log beside it
};

void PrintTo(const ReadingCase& c, std::ostream* out) {
    *out << c.folderName << (c.gameRunning ? " while a game runs" : "");
}

const ReadingCase kReadingCases[] = {
    {"plain", false},
    // Characters that mean something in a URI name the folder, nothing else.
    {"what?immutable=0#x", false},
    {"100%41", false},
    {"running", true},
};

class JournalReading : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(JournalReading, RecallAndMetersReadEveryGameAndLeaveNothingBehind) {
    const ReadingCase& c = GetParam();
    TempFolder base;
    const std::filesystem::path folder = base.path / c.folderName;
    std::filesystem::create_directory(folder);
    // Held open, it keeps the game in its log: the last to close folds the log in.
    JournalOpening writer;
    if (c.gameRunning) writer = OpenJournalFile(folder);
    ASSERT_EQ(RunScript(OneGame(), folder, true).code, 0);
    const std::set<std::string> before = FileNames(folder);

    std::ostringstream recall, meters, err;
    ASSERT_EQ(RunRecall(folder, 10, true, recall, err), 0) << err.str();
    ASSERT_EQ(RunMeters(folder, true, meters, err), 0) << err.str();
    EXPECT_EQ(nlohmann::json::parse(recall.str()).size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(meters.str())["gamesPlayed"], 1);
    EXPECT_EQ(FileNames(folder), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, JournalReading, ::testing::ValuesIn(kReadingCases));

}  // namespace
}  // namespace quibo::testing
