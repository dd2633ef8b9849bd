// The edges of a run that used to lose or forge money: a clock set back, a
// journal that stops writing in the middle of a run, a kill right after a
// top-up, and what the journal's audit says of a game that does not add up.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "control/key_codes.h"
#include "control/key_handler.h"
#include "journal/journal.h"
#include "journal/journal_file.h"
#include "replay_script.h"
#include "sequencer/tick.h"
#include "storage/start_up.h"
#include "tools/scripted_platform.h"

namespace quibo::testing {
namespace {

// One hand of ten: dealt, drawn as the machine holds, collected.
constexpr const char* kHand =
    "key SPACE\nkey SPACE\nkey SPACE\nkey SPACE\nkey SPACE\nkey SPACE\nkey SPACE\nkey SPACE\n"
    "key SPACE\nkey SPACE\nkey ENTER\ntick 40\nkey ENTER\ntick 120\nkey BACKSPACE\ntick 3000\n"
    "key BACKSPACE\ntick 3000\n";

Money CreditAndStake(const nlohmann::json& s) {
    return s["credit"].get<Money>() + s["stake"].get<Money>();
}

// Saved 1000, then games played under a clock set back an hour: every
// checkpoint is older than the save by the clock, and still the newer money.
TEST(JournalEdges, AClockSetBackDoesNotBringBackAnOlderSave) {
    TempFolder folder;
    ASSERT_EQ(RunScript("start\nkey ESC\n", folder.path, true).code, 0);
    const auto save = folder.path / "time.dll";
    std::filesystem::last_write_time(
        save, std::filesystem::last_write_time(save) + std::chrono::hours(1));
    std::string games = "rng 11\nanswer yes\nstart\n";
    for (int game = 0; game < 5; ++game)
        games += kHand;
    ReplayResult played =
        RunScript(games + "dump\ncrash\nanswer yes\nstart\ndump\n", folder.path, true);
    ASSERT_EQ(played.code, 0) << played.errors;
    ASSERT_NE(played.State(0)["credit"], 1000) << "the games moved the money";
    EXPECT_EQ(played.State(1)["credit"], CreditAndStake(played.State(0)));
}

// An operator's top-up is in the journal with the step that makes it.
TEST(JournalEdges, AKillRightAfterATopUpKeepsIt) {
    TempFolder folder;
    ReplayResult r = RunScript(
        "start\nkey F10\ndialog-type 472906\ndialog-ok\ndialog-type 50\ndialog-ok\ndump\ncrash\n"
        "answer yes\nstart\ndump\n",
        folder.path, true);
    ASSERT_EQ(r.code, 0) << r.errors;
    EXPECT_EQ(r.State(0)["credit"], 1050);
    EXPECT_EQ(r.State(1)["credit"], 1050);
}

// A journaled machine driven step by step, so that a test can get in the
// journal's way between two steps.
struct JournaledRun {
    std::ostringstream events;
    ScriptedPlatform platform{events};
    Machine m;
    Journal journal;

    JournaledRun(const std::filesystem::path& folder, std::uint64_t seed) {
        m.platform = &platform;
        m.saveFolder = folder;
        platform.rng = SplitMix64{seed};
        platform.answers.push_back(kAnswerYes);
        StartWithJournal(journal, m);
    }
    void Key(int key) {
        JournalStep(&journal, m, StepKind::Key, key, [&] { OnKeyDown(m, key); });
    }
    void Ticks(int count) {
        for (int tick = 0; tick < count && !m.ended; ++tick)
            JournalStep(&journal, m, StepKind::Tick, 0, [&] { RunTicks(m, platform, 1); });
    }
    void Hand() {
        for (int unit = 0; unit < 10; ++unit)
            Key(kKeySpace);
        Key(kKeyEnter);
        Ticks(40);
        Key(kKeyEnter);
        Ticks(120);
        Key(kKeyBackspace);
        Ticks(3000);
        Key(kKeyBackspace);
        Ticks(3000);
    }
    std::size_t Told(const std::string& words) const {
        std::size_t count = 0;
        for (std::size_t at = events.str().find(words); at != std::string::npos;
             at = events.str().find(words, at + 1))
            ++count;
        return count;
    }
};

// What the journal holds of its runs: their ends and their checkpoints.
std::string RunRows(const std::filesystem::path& folder) {
    Database db(JournalPath(folder), true);
    std::string rows;
    const std::pair<const char*, int> kQueries[] = {
        {"SELECT id, ended, ending FROM runs", 3},
        {"SELECT run_id, time, credit, hand, machine FROM checkpoints", 5},
        {"SELECT id, time, credit_after FROM games", 3}};
    for (const auto& [sql, columns] : kQueries) {
        Statement read(db, sql);
        while (read.Step())
            for (int column = 0; column < columns; ++column)
                rows += read.Text(column) + (column + 1 < columns ? " " : "\n");
    }
    return rows;
}

// The game's own ending is recorded once: a key pressed after it (in the
// window, while its sound plays) neither moves the recorded end nor calls
// it an Esc.
TEST(JournalEdges, AKeyAfterTheGamesOwnEndingChangesNothingInTheJournal) {
    TempFolder folder;
    JournaledRun run(folder.path, 5);
    JournalTime now = 1'000'000;
    run.journal.clock = [&now] { return now; };
    run.m.state.credit = kCreditCeiling;
    run.Ticks(1);
    ASSERT_TRUE(run.m.ended);
    const std::string ended = RunRows(folder.path);
    ASSERT_NE(ended.find(" game\n"), std::string::npos) << ended;
    now += 60'000;
    for (int key : {kKeyEsc, kKeySpace, kKeyEnter})
        run.Key(key);
    EXPECT_EQ(RunRows(folder.path), ended);
}

struct StopCase {
    const char* name;
    // Gets in the way of the journal's writes until the returned action ends it.
    std::function<std::function<void()>(Journal&, const std::filesystem::path&)> block;
};

const StopCase kStopCases[] = {
    {"another program holds a write lock",
     [](Journal&, const std::filesystem::path& folder) -> std::function<void()> {
         auto other = std::make_shared<Database>(JournalPath(folder));
         other->Execute("BEGIN IMMEDIATE");
         return [other] { other->Execute("ROLLBACK"); };
     }},
    // As a full disk: every write of a checkpoint refused, from another connection.
    {"writes are refused",
     [](Journal&, const std::filesystem::path& folder) -> std::function<void()> {
         auto other = std::make_shared<Database>(JournalPath(folder));
         other->Execute(
             "CREATE TRIGGER refuse BEFORE UPDATE ON checkpoints "
             "BEGIN SELECT RAISE(FAIL, 'database or disk is full'); END");
         return [other] { other->Execute("DROP TRIGGER refuse"); };
     }},
};

void PrintTo(const StopCase& c, std::ostream* out) {
    *out << c.name;
}

class JournalStopped : public ::testing::TestWithParam<StopCase> {};

// Writes that fail are told once and kept; once the journal can write again
// nothing is missing, and a crash gives back the money of the last step.
TEST_P(JournalStopped, ACrashAfterTheJournalStoppedGivesBackTheLastStep) {
    TempFolder folder;
    Money lastStep = 0;
    {
        JournaledRun run(folder.path, 21);
        run.Hand();
        std::function<void()> unblock = GetParam().block(run.journal, folder.path);
        run.Hand();
        run.Hand();
        unblock();
        run.Key(kKeySpace);
        EXPECT_EQ(run.Told("tries again"), 1u);
        lastStep = QuitValue(run.m.state);
    }  // killed: the run never ends
    JournaledRun restart(folder.path, 22);
    EXPECT_EQ(restart.m.state.credit, lastStep);
    Database db(JournalPath(folder.path));
    Statement games(db, "SELECT count(*) FROM games");
    games.Step();
    EXPECT_EQ(games.Integer(0), 3) << "the games played while it failed were kept and written";
}

// A journal that never writes again must not win over the save that the
// run's own Esc then wrote.
TEST_P(JournalStopped, AnEscWhileItStaysStoppedKeepsItsSave) {
    TempFolder folder;
    Money saved = 0;
    std::function<void()> unblock;
    {
        JournaledRun run(folder.path, 21);
        run.Hand();
        unblock = GetParam().block(run.journal, folder.path);
        run.Hand();
        saved = QuitValue(run.m.state);
        run.Key(kKeyEsc);
        ASSERT_TRUE(run.m.ended);
    }
    unblock = nullptr;  // a lock held by another program goes with it
    JournaledRun restart(folder.path, 22);
    EXPECT_EQ(restart.m.state.credit, saved);
}

INSTANTIATE_TEST_SUITE_P(Cases, JournalStopped, ::testing::ValuesIn(kStopCases),
                         [](const auto& info) {
                             return std::string(info.index == 0 ? "Locked" : "WritesRefused");
                         });

}  // namespace
}  // namespace quibo::testing
