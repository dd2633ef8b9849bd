/*
 * Registers the sessions subcommand with its options on a shared Settings. When the command runs,
 * it plays the runs with a progress display and works out the chain's endings from exact class
 * chances under the machine's holds. It then prints a table or the JSON report and may hand the
 * report on to a plot.
 */
#include "tools/sessions/command.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

#include "core/game_facts.h"
#include "tools/analyze/analyze.h"
#include "tools/choice_option.h"
#include "tools/parallel.h"
#include "tools/plot_runner.h"
#include "tools/progress.h"
#include "tools/sessions/sessions_report.h"

namespace quibo {

namespace {

// The chances of the final classes with the machine's holds, which do not
// depend on the stake.
std::array<double, kHandClassCount> MachineClassChances(int stake, int threads) {
    // The tables are built from a full deck, so the chances are those of a fresh deal, which is
    // what ChainFrom takes.
    const analyze::FinalHandTables tables(analyze::FullDeck(), threads);
    const analyze::AnalyzeResult result =
        analyze::AnalyzeAtStake(tables, analyze::Strategy::Machine, stake, threads);
    std::array<double, kHandClassCount> chances{};
    // get_d turns each exact probability into a double.
    for (int c = 0; c < kHandClassCount; ++c)
        chances[c] = result.probability[c].get_d();
    return chances;
}

struct Settings {
    SessionsOptions options;
    bool json = false;
    std::string plot;
};

int RunSessions(const Settings& settings) {
    const SessionsOptions& o = settings.options;
    // Set by RunWithProgress, then reported as elapsedSeconds and used for hands per second.
    double seconds = 0;
    const std::vector<RunRecord> runs = RunWithProgress(
        o.sessions, seconds, [&](const auto& progress) { return PlaySessions(o, progress); });
    // Worked out after the runs, from the same start and policy, so the report can set simulated
    // and chain endings side by side.
    const ChainEndings chain =
        ChainFrom(o.start, o.policy, MachineClassChances(o.policy.stake, o.threads));
    const nlohmann::ordered_json report = SessionsJson(o, runs, chain, seconds);
    // Both outputs come from the same JSON report, so the table shows nothing the JSON lacks.
    std::cout << (settings.json ? report.dump(2) + "\n" : SessionsTable(report));
    // A plot runs only when a target was given, and its result becomes the exit code.
    return settings.plot.empty() ? 0 : RunPlot(report, settings.plot);
}

}  // namespace

Command SessionsCommand(CLI::App& app) {
    // Shared, so the callback returned at the end can read the values CLI11 writes into it after
    // this function has returned.
    auto settings = std::make_shared<Settings>();
    SessionsOptions& o = settings->options;
    // This default is set before parsing, so --threads can override it.
    o.threads = AllCores();
    CLI::App* command = app.add_subcommand(
        "sessions", "Play whole runs from a credit until the game ends, broke or at the ceiling");
    command->add_option("--start", o.start, "The credit a run starts with")
        ->check(CLI::Range(Money{1}, kCreditCeiling - 1));
    command->add_option("--stake", o.policy.stake, "Units staked a hand, or what is left")
        ->check(CLI::Range(1, kStakeLimit));
    AddChoice(command, "--double-up", o.policy.doubleUp,
              {{"never", DoubleUpPolicy::Never},
               {"small", DoubleUpPolicy::Small},
               {"big", DoubleUpPolicy::Big}},
              "Gamble every win once: never, small or big");
    command
        ->add_option("--double-up-key", o.policy.doubleUpKey, "Risk half (1), all (3) or twice (5)")
        ->check(CLI::IsMember({1, 3, 5}));
    command->add_option("--sessions", o.sessions, "Runs to play")
        ->check(CLI::Range(std::uint64_t{1}, std::uint64_t{10'000'000}));
    command->add_option("--seed", o.seed, "Seed of the random source (same seed, same result)");
    command->add_option("--most-hands", o.mostHands, "Hands after which a run counts as unfinished")
        ->check(CLI::Range(std::uint64_t{1}, std::uint64_t{1'000'000'000}));
    command->add_option("--threads", o.threads, "Engines running side by side")
        ->check(CLI::Range(1, 256));
    command->add_flag("--json", settings->json, "Print the report as JSON");
    AddPlotOption(command, settings->plot, "the paths of the money, by quantile");
    // The callback's copy of the shared pointer keeps the settings alive until the command runs.
    return {command, [settings] { return RunSessions(*settings); }};
}

}  // namespace quibo
