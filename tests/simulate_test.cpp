// quibo-cli simulate: its totals add up, and do not depend on the threads.
#include "tools/simulate.h"

#include <gtest/gtest.h>

#include <map>

#include "cli_run.h"

namespace quibo {
namespace {

// Only the thread count changes between the two runs, so every total must match exactly; the last
// check makes sure the Big policy really played double-ups, so the match covers them.
TEST(Simulate, TheSameSeedGivesTheSameTotalsOnAnyThreadCount) {
    SimulateOptions options;
    options.hands = 25000;
    options.seed = 5;
    options.doubleUp = DoubleUpPolicy::Big;
    SimulateTotals one = Simulate(options);
    options.threads = 2;
    SimulateTotals two = Simulate(options);
    EXPECT_EQ(one.hands, 25000u);
    EXPECT_EQ(one.paid, two.paid);
    EXPECT_EQ(one.classHits, two.classHits);
    EXPECT_EQ(one.doubleUpsWon, two.doubleUpsWon);
    EXPECT_GT(one.doubleUpsWon + one.doubleUpsLost, 0u);
}

TEST(Simulate, WithoutTheDoubleUpThePaymentsAreThePayTableAndTheBonus) {
    SimulateOptions options;
    options.hands = 20000;
    options.stake = 20;  // the 888 bonus needs a stake of 15 or more
    SimulateTotals t = Simulate(options);
    std::uint64_t hits = 0;
    long double table = 0;
    // Each hand lands in exactly one class, so the hits must add up to the hands and the class
    // payments to the table's share of what was paid.
    for (std::size_t c = 0; c < t.classHits.size(); ++c) {
        hits += t.classHits[c];
        table += t.classPaid[c];
    }
    EXPECT_EQ(hits, t.hands);
    // Exact equality: the total paid holds only the table payments and the 888 bonus, with nothing
    // from the pools.
    EXPECT_EQ(t.paid, table + t.bonusPaid);
    EXPECT_EQ(t.staked, 20.0L * t.hands);
    EXPECT_EQ(t.nPoolPaid + t.wPoolPaid, 0);
}

TEST(Simulate, TheJsonReportAgreesWithTheTotals) {
    SimulateOptions options;
    options.hands = 5000;
    options.hold = HoldPolicy::None;
    SimulateTotals t = Simulate(options);
    // The report is dumped and parsed back, so the checks see only what the JSON text carries.
    nlohmann::json report = nlohmann::json::parse(SimulateJson(options, t, 1.0).dump());
    EXPECT_EQ(report["hands"], 5000);
    EXPECT_EQ(report["policy"], "none");
    // The return to player is paid over staked, and the 95% interval's lower end must sit below
    // it.
    EXPECT_DOUBLE_EQ(report["returnToPlayer"].get<double>(), double(t.paid / t.staked));
    EXPECT_LT(report["confidence95"][0].get<double>(), report["returnToPlayer"].get<double>());
    EXPECT_EQ(report["rows"].size(), 12u);
    // The text table must print the same return the JSON holds, to six decimals.
    std::string table = SimulateTable(options, t, 1.0);
    char rtp[32];
    std::snprintf(rtp, sizeof rtp, "%.6f", report["returnToPlayer"].get<double>());
    EXPECT_NE(table.find(rtp), std::string::npos) << table;
}

// Empty totals are enough, since only whether the double-up key is named is checked; it must
// appear in both the JSON and the table for Small and Big, and in neither for Never.
TEST(Simulate, TheReportNamesTheDoubleUpKeyOnlyWhenTheDoubleUpIsPlayed) {
    const std::pair<DoubleUpPolicy, bool> cases[] = {
        {DoubleUpPolicy::Never, false}, {DoubleUpPolicy::Small, true}, {DoubleUpPolicy::Big, true}};
    for (auto [policy, played] : cases) {
        SimulateOptions options;
        options.doubleUp = policy;
        options.doubleUpKey = 5;
        const SimulateTotals none;
        EXPECT_EQ(SimulateJson(options, none, 1.0).contains("doubleUpKey"), played);
        std::string table = SimulateTable(options, none, 1.0);
        EXPECT_EQ(table.find("key 5") != std::string::npos, played) << table;
    }
}

// What a folder holds: each file's name and bytes.
std::map<std::string, std::string> Contents(const std::filesystem::path& folder) {
    // Only the folder's own entries are read, not its subfolders, each keyed by file name.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename().string()] = testing::FileText(entry.path());
    return files;
}

// Simulate must end with code 0 and an empty error stream, and leave every file's name and bytes
// as they were, despite a save and a refused setting lying in its folder.
TEST(SimulateCommand, LeavesTheFolderItRunsInAlone) {
    testing::TempFolder folder;
    // A save that the game would offer to resume, and settings that it would refuse.
    std::ofstream(folder.path / "time.dll") << std::string(40, 'x');
    std::ofstream(folder.path / "quibo.conf") << "access_code = letters\n";
    auto before = Contents(folder.path);
    testing::CliRun run = testing::RunCli("simulate --hands 20 --threads 2", folder.path);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Contents(folder.path), before);
}

}  // namespace
}  // namespace quibo
