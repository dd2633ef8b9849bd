// The event log: each event is written by the step that causes it, with the
// credit it moved, and the log keeps a bounded number.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "journal/events.h"
#include "journal/journal_file.h"
#include "journal/journal_store.h"
#include "journal/schema.h"
#include "replay_script.h"
#include "storage/save_codec.h"

namespace quibo::testing {
namespace {

// One event cut down to what these tests compare; a credit is left empty when the event moved
// none, and the defaulted == lets EXPECT_EQ compare whole events.
struct Logged {
    std::string kind;
    std::string detail;
    std::optional<Money> before, after;
    bool operator==(const Logged&) const = default;
};

// Found by gtest through argument lookup, so a failed comparison prints the event; an empty credit
// prints as "-".
void PrintTo(const Logged& e, std::ostream* out) {
    *out << e.kind << " [" << e.detail << "] " << (e.before ? std::to_string(*e.before) : "-")
         << " -> " << (e.after ? std::to_string(*e.after) : "-");
}

// Oldest first, as they happened; with `lastRun` only the newest run's.
std::vector<Logged> EventsIn(const std::filesystem::path& folder, bool lastRun = false) {
    Database db(JournalPath(folder));
    // The read gives the newest first, so the first record holds the newest run's id, and
    // inserting each record at the front turns the list into the order the events happened; at
    // most 1000 are read.
    const std::vector<EventRecord> events = ReadRecentEvents(db, 1000);
    std::vector<Logged> logged;
    for (const EventRecord& e : events)
        if (!lastRun || e.runId == events.front().runId)
            logged.insert(logged.begin(), {e.kind, e.detail, e.creditBefore, e.creditAfter});
    return logged;
}

// A save of this credit, written as the game writes one.
void WriteSave(const std::filesystem::path& folder, Money credit) {
    // Only the credit is set; every other field keeps its default.
    GameState s;
    s.credit = credit;
    // Binary mode writes the "\r\n" line ends byte for byte, with no conversion.
    std::ofstream out(folder / "time.dll", std::ios::binary);
    for (const std::string& line : SaveLines(s))
        out << Scramble(line) << "\r\n";
}

// One scenario: how the folder is prepared, the scripts to replay, and the events expected from
// the last of them.
struct EventCase {
    const char* name;
    std::function<void(const std::filesystem::path&)> before;  // the folder before the runs
    // Each script must exit with code 0 before the next one runs.
    std::vector<std::string> runs;                             // replayed in turn with the journal
    std::vector<Logged> events;                                // of the last run
};

void PrintTo(const EventCase& c, std::ostream* out) {
    *out << c.name;
}

// Leaves the folder empty, so the first run finds no save and no journal.
const std::function<void(const std::filesystem::path&)> kNothing = [](const auto&) {};

class EventLog : public ::testing::TestWithParam<EventCase> {};

// A detail is matched by its start: a name set aside carries the time.
TEST_P(EventLog, EachEventIsWrittenByWhatCausesIt) {
    const EventCase& c = GetParam();
    TempFolder folder;
    // Runs before any script, so the first run already meets whatever this step put in the folder.
    c.before(folder.path);
    for (const std::string& run : c.runs) {
        // The third argument true gives the run a journal; the runs that build a plain reference
        // save leave it out.
        ReplayResult r = RunScript(run, folder.path, true);
        ASSERT_EQ(r.code, 0) << r.errors;
    }
    // Only the last run's events are compared, so an earlier script matters only through what it
    // leaves behind; a crashed run shows up as the recovery event at the start of the next run.
    const std::vector<Logged> logged = EventsIn(folder.path, true);
    // The sizes are checked first with ASSERT, so indexing the expected list below stays in range;
    // the whole log is printed on a mismatch.
    ASSERT_EQ(logged.size(), c.events.size()) << ::testing::PrintToString(logged);
    for (std::size_t i = 0; i < logged.size(); ++i) {
        // A copy, so the detail can be cut to the expected start without touching the logged list.
        Logged shown = logged[i];
        if (shown.detail.starts_with(c.events[i].detail)) shown.detail = c.events[i].detail;
        EXPECT_EQ(shown, c.events[i]) << "event " << i;
    }
}

// A fresh folder starts at credit 1000; the start logs only the credit after.
const Logged kStarted1000{"run started", "", std::nullopt, 1000};
const Logged kEscAt1000{"run ended", "esc", std::nullopt, 1000};

INSTANTIATE_TEST_SUITE_P(
    Steps, EventLog,
    ::testing::Values(
        EventCase{"a run started and left with Esc",
                  kNothing,
                  {"start\nkey ESC\n"},
                  {kStarted1000, kEscAt1000}},
        EventCase{"a top-up of nothing adds no credit",
                  kNothing,
                  {"start\nkey F10\ndialog-type 472906\ndialog-ok\ndialog-type 0\ndialog-ok\n"
                   "key ESC\n"},
                  {kStarted1000,
                   {"operator dialog opened", "", std::nullopt, std::nullopt},
                   {"run ended", "esc", std::nullopt, 1000}}},
        EventCase{"the dialog opened, a wrong code, then credit added",
                  kNothing,
                  {"start\nkey F10\ndialog-type 1\ndialog-ok\ndialog-type 472906\ndialog-ok\n"
                   "dialog-type 250\ndialog-ok\nkey ESC\n"},
                  {kStarted1000,
                   {"operator dialog opened", "", std::nullopt, std::nullopt},
                   {"wrong access code", "", std::nullopt, std::nullopt},
                   {"credit added", "", 1000, 1250},
                   {"run ended", "esc", std::nullopt, 1250}}},
        EventCase{"a run that never ended is recovered",
                  kNothing,
                  {"start\nkey SPACE\nkey SPACE\ncrash\n", "answer yes\nstart\nkey ESC\n"},
                  {{"recovery", "the credit left was restored", std::nullopt, 1000},
                   kStarted1000,
                   kEscAt1000}},
        EventCase{"a damaged journal is set aside",
                  [](const std::filesystem::path& folder) {
                      // A file that is no database where the journal goes, so the run must set it
                      // aside and start a new journal.
                      std::ofstream(JournalPath(folder), std::ios::binary) << "not a database";
                  },
                  {"start\nkey ESC\n"},
                  {{"journal set aside", "kept as quibo.db.damaged", std::nullopt, std::nullopt},
                   kStarted1000,
                   kEscAt1000}},
        EventCase{"a save that cannot be written",
                  [](const std::filesystem::path& folder) {
                      // Makes the save's path a folder with a folder inside it, so writing the
                      // save fails; the expected detail is the system's error text.
                      std::filesystem::create_directories(folder / "time.dll" / "in the way");
                  },
                  {"start\nkey ESC\n"},
                  {kStarted1000,
                   {"save not written", "Is a directory", std::nullopt, std::nullopt},
                   kEscAt1000}}),
    [](const auto& info) {
        std::string name;
        // Test names may hold only letters, digits and '_', so every other character becomes '_':
        // "a run started and left with Esc" gives a_run_started_and_left_with_Esc. The cast to
        // unsigned char keeps isalnum defined for bytes above 127.
        for (char c : std::string(info.param.name))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// Credit before: what the game left; after: what the save holds now.
TEST(EventLogOfEdits, ASaveChangedOutsideTheGameIsLoggedAndTheGamePlaysOn) {
    TempFolder folder;
    // The first run writes a save of 1000, and the journal keeps that as the credit the game left.
    ASSERT_EQ(RunScript("start\nkey ESC\n", folder.path, true).code, 0);
    // The save now holds a credit the game never left.
    WriteSave(folder.path, 1'499'990);
    ReplayResult r = RunScript("answer yes\nstart\ndump\nkey ESC\n", folder.path, true);
    ASSERT_EQ(r.code, 0) << r.errors;
    // The game plays on with the edited credit, not the 1000 the journal knew.
    EXPECT_EQ(r.State()["credit"], 1'499'990);
    const std::vector<Logged> logged = EventsIn(folder.path);
    ASSERT_GE(logged.size(), 3u);
    // The first run logged two events (started and ended), so the event at index 2 is the first
    // one of the second run, written before that run's own start event.
    EXPECT_EQ(logged[2], (Logged{"save changed outside the game", "", 1000, 1'499'990}));
    // The game's own quit is no edit: the next start logs none.
    ASSERT_EQ(RunScript("answer yes\nstart\nkey ESC\n", folder.path, true).code, 0);
    // The whole log is scanned across all runs, so any edit event, whichever run wrote it, must
    // carry the credit written by hand.
    for (const Logged& e : EventsIn(folder.path)) {
        if (e.kind == "save changed outside the game") {
            EXPECT_EQ(e.after, 1'499'990);
        }
    }
}

TEST(EventLogBound, KeepsTheNewestEvents) {
    Database db = Database::InMemory();
    // Creates the tables on the empty in-memory database; nothing can be written before this.
    MigrateJournal(db);
    const std::int64_t run = InsertRun(db, 0, Checkpoint{}, "none");
    StepWrite step;
    for (std::int64_t i = 0; i < kEventsKept + 5; ++i)
        step.events.push_back({0, std::nullopt, i, "wrong access code", "", {}, {}});
    WriteStep(db, run, step, 0);
    // Twice the bound is asked for, so the read's own limit cannot be what cuts the result.
    const std::vector<EventRecord> kept = ReadRecentEvents(db, 2 * kEventsKept);
    ASSERT_EQ(static_cast<std::int64_t>(kept.size()), kEventsKept);
    // Newest first: of the times 0 to kEventsKept+4, the five oldest (0 to 4) are dropped, leaving
    // kEventsKept+4 down to 5.
    EXPECT_EQ(kept.front().time, kEventsKept + 4);
    EXPECT_EQ(kept.back().time, 5);
}

}  // namespace
}  // namespace quibo::testing
