// The journal under faults: a run that never ended is restored from its last
// completed game at the next start, and a damaged, foreign, newer or locked
// quibo.db never stops the game or touches its save.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "file_bytes.h"
#include "journal/journal_file.h"
#include "journal/recall.h"
#include "journal/schema.h"
#include "journal_damage.h"
#include "journal_player.h"
#include "replay_script.h"
#include "storage/save_codec.h"
#include "storage/save_file.h"

namespace quibo::testing {
namespace {

// Ended with Esc, so that it leaves no unended run of its own; a hand that
// came back is played out first, as Esc waits for the draw.
constexpr const char* kRestart =
    "rng 5\nanswer yes\nstart\ndump\nkey ENTER\ntick 300\nkey BACKSPACE\ntick 3000\nkey BACKSPACE\n"
    "tick 3000\nkey ESC\n";

// The Ok boxes the journal showed, in order.
std::vector<std::string> JournalMessages(const ReplayResult& r) {
    std::vector<std::string> texts;
    // Only Ok boxes titled "Quibo" count; other lines and other boxes are ignored.
    for (const auto& line : r.lines)
        if (line.contains("message") && line["message"]["title"] == "Quibo")
            texts.push_back(line["message"]["text"]);
    return texts;
}

Money LastDumpedCredit(const ReplayResult& r) {
    // -1 is returned when the run dumped no state; otherwise each dump overwrites it, so the last
    // one wins.
    Money credit = -1;
    for (const auto& line : r.lines)
        if (line.contains("state")) credit = line["state"]["credit"].get<Money>();
    return credit;
}

// The credit with the stake on the table: what the start gave back.
Money FirstDumpedQuitValue(const ReplayResult& r) {
    // Adds the stake to the credit, so a hand that came back with its stake on the table reads the
    // same as money given back whole; for example a credit of 900 with 100 staked reads 1000.
    return r.State()["credit"].get<Money>() + r.State()["stake"].get<Money>();
}

void WriteSaveAsTheGame(const std::filesystem::path& folder, Money credit) {
    // The save is written through the game's own writer, pointed at this folder, so its bytes
    // match what a run would leave.
    Machine m;
    m.saveFolder = folder;
    GameState s;
    s.credit = credit;
    std::vector<std::string> lines;
    for (const std::string& plain : SaveLines(s))
        lines.push_back(Scramble(plain));
    // The test requires the writer to return false here.
    ASSERT_FALSE(WriteSaveFileLines(m, lines));
}

void SetCheckpoint(const std::filesystem::path& folder, const char* column, Money value) {
    Database db(JournalPath(folder));
    // SQL parameters cannot name a column, so the column is joined into the text and only the
    // value is bound; with no WHERE, every checkpoint row is changed.
    Statement set(db, std::string("UPDATE checkpoints SET ") + column + " = ?");
    set.Bind(1, value).Run();
}

struct RecoveryCase {
    const char* name;
    std::string tail;  // after two whole games
    // Runs after the two games and the tail have been replayed, and before the restart.
    void (*arrange)(const std::filesystem::path& folder);
    const char* message;    // part of the restart's message; empty: none
    bool creditOfLastGame;  // else the credit given in `credit`; the stake on the table counts
    Money credit;
};

void PrintTo(const RecoveryCase& c, std::ostream* out) {
    *out << c.name;
}

// For the cases that change nothing between the runs.
void Nothing(const std::filesystem::path&) {}

// In the last two cases the credit expected comes from the arrange step: a credit of 12 put into
// the checkpoint gives a fresh 1000 with a message, while a save written as 4321 after the run is
// taken as it stands, with no message.
const RecoveryCase kRecoveryCases[] = {
    {"killed between hands", "", Nothing, "has been restored", true, 0},
    // The hand comes back: its stake is on the table, not in the credit.
    {"killed in the middle of a hand",
     "key SPACE\nkey SPACE\nkey SPACE\nkey ENTER\ntick 300\nkey 1\n", Nothing, "has come back",
     true, 0},
    {"killed during the staking", "key SPACE\nkey SPACE\n", Nothing, "has been restored", true, 0},
    {"ended with Esc", "key ESC\n", Nothing, "", true, 0},
    {"a credit too small to keep", "",
     [](const std::filesystem::path& f) { SetCheckpoint(f, "credit", 12); }, "too little to keep",
     false, 1000},
    // Killed after its quit wrote the save but before the journal heard of it.
    {"a save that moved on after the run found it", "",
     [](const std::filesystem::path& f) { WriteSaveAsTheGame(f, 4321); }, "", false, 4321},
};

// A test name from a case's words.
template <typename Info>
std::string CaseName(const Info& info) {
    // Works for any case type whose param has a name; every character that is not a letter or
    // digit becomes '_'.
    std::string name = info.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

class JournalRecovery : public ::testing::TestWithParam<RecoveryCase> {};

TEST_P(JournalRecovery, TheStartGivesBackTheMoneyOfTheLastStepOfARunThatNeverEnded) {
    const RecoveryCase& c = GetParam();
    TempFolder folder;
    // Two whole games from seed 99, together with the dump points of each.
    PlayedScript played = PlayGames(99, 2);
    // Without a closing Esc, any tail other than the Esc case leaves the run unended when the
    // replay stops.
    ReplayResult first = RunScript(played.script + c.tail, folder.path, true);
    ASSERT_EQ(first.code, 0) << first.errors;
    // The credit dumped after the second game is the amount a restored run must give back.
    const Money lastGame = first.State(played.games.back().after)["credit"].get<Money>();
    c.arrange(folder.path);

    ReplayResult restart = RunScript(kRestart, folder.path, true);
    ASSERT_EQ(restart.code, 0) << restart.errors;
    std::vector<std::string> messages = JournalMessages(restart);
    // An empty message string means the restart must show no box at all.
    if (*c.message) {
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find(c.message), std::string::npos) << messages[0];
    } else {
        EXPECT_TRUE(messages.empty()) << messages[0];
    }
    // The credit with the stake on the table must equal the credit of the last finished game, or
    // the fixed credit the case gives.
    EXPECT_EQ(FirstDumpedQuitValue(restart), c.creditOfLastGame ? lastGame : c.credit);

    // A third start must show nothing, so a restored run is not restored again.
    ReplayResult again = RunScript("answer yes\nstart\nkey ESC\n", folder.path, true);
    EXPECT_TRUE(JournalMessages(again).empty()) << "a run is restored once";
}

INSTANTIATE_TEST_SUITE_P(Cases, JournalRecovery, ::testing::ValuesIn(kRecoveryCases),
                         CaseName<::testing::TestParamInfo<RecoveryCase>>);

// One hand won or lost and collected, then Esc; a fresh game whatever was saved.
constexpr const char* kHandAndQuit =
    "answer no\nrng 3\nstart\nkey SPACE\nkey SPACE\nkey SPACE\nkey ENTER\ntick 300\nkey "
    "ENTER\ntick 300\n"
    "key BACKSPACE\ntick 2000\nkey ESC\n";

std::string RandomBytes(std::size_t size) {
    // A fixed seed, so every call returns the same bytes and a failure can be repeated.
    SplitMix64 rng{7};
    std::string bytes(size, '\0');
    for (char& b : bytes)
        b = static_cast<char>(rng.Next());
    return bytes;
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

void MakeDatabase(const std::filesystem::path& file, const char* sql) {
    Database db(file);
    db.Execute(sql);
}

// A journal of one game with its second page overwritten.
void DamagedJournal(const std::filesystem::path& folder) {
    ASSERT_EQ(RunScript(kHandAndQuit, folder, true).code, 0);
    // Opening with both in and out keeps the file's length; out alone would truncate it.
    std::fstream file(JournalPath(folder), std::ios::in | std::ios::out | std::ios::binary);
    // Bytes 4096 to 8191 are overwritten, the second page when pages are 4096 bytes.
    file.seekp(4096);
    file << RandomBytes(4096);
}

struct BadFileCase {
    const char* name;
    void (*arrange)(const std::filesystem::path& folder);
    const char* notice;
    bool movedAside;  // else left exactly as it was
    bool recorded;    // the run's game is in a new journal
};

const BadFileCase kBadFileCases[] = {
    {"random bytes",
     [](const std::filesystem::path& f) { WriteFile(JournalPath(f), RandomBytes(8192)); },
     "was damaged", true, true},
    {"a text file",
     [](const std::filesystem::path& f) { WriteFile(JournalPath(f), "credit 1000\n"); },
     "was damaged", true, true},
    {"a damaged page", DamagedJournal, "was damaged", true, true},
    {"another program's database",
     [](const std::filesystem::path& f) {
         // A valid database with a games table of its own columns, so it must be recognised as
         // another program's file, not as a damaged one.
         MakeDatabase(JournalPath(f), "CREATE TABLE games (player TEXT)");
     },
     "not Quibo's", true, true},
    {"a newer journal",
     [](const std::filesystem::path& f) {
         // With this application_id the file is not reported as another program's, unlike the
         // database above; user_version 99 makes it a newer journal, which must be left in place
         // untouched.
         MakeDatabase(JournalPath(f),
                      "PRAGMA application_id = 1366649186; PRAGMA user_version = 99");
     },
     "newer version", false, false},
    {"a folder in its place",
     [](const std::filesystem::path& f) { std::filesystem::create_directory(JournalPath(f)); },
     "cannot be opened or written", false, false},
};

void PrintTo(const BadFileCase& c, std::ostream* out) {
    *out << c.name;
}

class JournalBadFile : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(JournalBadFile, TheGamePlaysOnSavesAsAlwaysAndSaysSoOnce) {
    const BadFileCase& c = GetParam();
    TempFolder plain, folder;
    // With no journal, this gives the save every other case is compared with.
    ASSERT_EQ(RunScript(kHandAndQuit, plain.path).code, 0);
    c.arrange(folder.path);
    // When the arranged thing is not a regular file there are no bytes to compare later.
    const bool wasFile = std::filesystem::is_regular_file(JournalPath(folder.path));
    const std::string before = wasFile ? FileBytes(JournalPath(folder.path)) : "";

    ReplayResult r = RunScript(kHandAndQuit, folder.path, true);
    ASSERT_EQ(r.code, 0) << r.errors;
    // The save must be byte for byte the one a run without a journal makes, so no journal fault
    // changes it.
    EXPECT_EQ(FileBytes(folder.path / "time.dll"), FileBytes(plain.path / "time.dll"));
    std::vector<std::string> messages = JournalMessages(r);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(c.notice), std::string::npos) << messages[0];

    std::filesystem::path aside;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
        std::string name = entry.path().filename().string();
        // The database's -wal and -shm companions share the set-aside prefix and are skipped, so
        // that only the moved file itself is compared.
        if (name.starts_with("quibo.db.damaged-") && !name.ends_with("-wal") &&
            !name.ends_with("-shm"))
            aside = entry.path();
    }
    if (c.movedAside) {
        ASSERT_FALSE(aside.empty()) << "the file was not kept";
        // The file moved aside must hold exactly the bytes that were there before the run.
        EXPECT_EQ(FileBytes(aside), before);
    } else {
        EXPECT_TRUE(aside.empty());
        if (wasFile) {
            EXPECT_EQ(FileBytes(JournalPath(folder.path)), before);
        }
    }
    if (c.recorded) {
        Database db(JournalPath(folder.path));
        // A new journal holds the single game of the script.
        EXPECT_EQ(ReadRecentGames(db).size(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, JournalBadFile, ::testing::ValuesIn(kBadFileCases),
                         CaseName<::testing::TestParamInfo<BadFileCase>>);

TEST(JournalLocked, AJournalHeldByAnotherProgramLeavesTheRunWithoutOne) {
    TempFolder plain, folder;
    ASSERT_EQ(RunScript(kHandAndQuit, plain.path).code, 0);
    ASSERT_EQ(RunScript("rng 1\nstart\nkey ESC\n", folder.path, true).code, 0);
    Database other(JournalPath(folder.path));
    // This connection holds the lock until the test ends, so the whole run meets a journal in use.
    other.Execute("BEGIN EXCLUSIVE");

    ReplayResult r = RunScript(kHandAndQuit, folder.path, true);
    ASSERT_EQ(r.code, 0) << r.errors;
    // The save is still written as if no journal existed.
    EXPECT_EQ(FileBytes(folder.path / "time.dll"), FileBytes(plain.path / "time.dll"));
    std::vector<std::string> messages = JournalMessages(r);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("in use"), std::string::npos) << messages[0];
}

TEST(JournalReadOnlyFolder, AFolderThatCannotBeWrittenLeavesTheRunWithoutOne) {
    // The removed write permission does not stop root, so the test would show nothing when run as
    // root.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
    TempFolder folder;
    WriteSaveAsTheGame(folder.path, 5000);
    // Without write permission on the folder, no journal file can be created in it; the save
    // written above is still readable.
    std::filesystem::permissions(folder.path, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    ReplayResult r = RunScript("answer yes\nstart\ndump\n", folder.path, true);
    // Permission is given back before any assertion, so an assertion that ends the test early
    // cannot leave a folder that cannot be cleaned up.
    std::filesystem::permissions(folder.path, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    ASSERT_EQ(r.code, 0) << r.errors;
    // The run reads and plays on with the save's 5000 even without a journal.
    EXPECT_EQ(LastDumpedCredit(r), 5000);
    EXPECT_EQ(JournalMessages(r).size(), 1u);
}

}  // namespace
}  // namespace quibo::testing

namespace quibo::testing {
namespace {

TEST(JournalDamage, RandomlyDamagedJournalsNeverStopTheGameOrLoseTheirBytes) {
    TempFolder made, scratch;
    // One real journal is made once, and every trial damages a fresh copy of its bytes.
    ASSERT_EQ(RunScript(kHandAndQuit, made.path, true).code, 0);
    const std::string journal = FileBytes(JournalPath(made.path));
    SplitMix64 rng{15};
    for (int trial = 0; trial < 120; ++trial) {
        std::string bytes = journal;
        // The header's first hundred bytes half the time, anywhere else otherwise.
        for (std::uint64_t flips = 1 + rng.Next() % 8; flips > 0; --flips) {
            std::size_t at = rng.Next() % (trial % 2 ? 100 : bytes.size());
            bytes[at] = static_cast<char>(rng.Next());
        }
        // Every tenth trial (0, 10, … 110, twelve in all, all of them even) is also cut to a
        // random length below the full size.
        if (trial % 10 == 0) bytes.resize(rng.Next() % bytes.size());
        // Every trial reuses the same scratch folder.
        OpenDamagedJournal(scratch.path, bytes);
    }
}

}  // namespace
}  // namespace quibo::testing
