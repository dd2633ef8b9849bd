/*
 * Sets up and runs the analyze subcommand. It builds the final-hand tables once and analyzes the
 * chosen strategy. For the optimal strategy it also analyzes the machine's suggested holds, so the
 * report can compare the two. The report is printed as JSON or as a table, ends with the exact
 * double-up figures, and can be passed on to a plot.
 */
#include "tools/analyze/command.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "core/game_state.h"
#include "tools/analyze/analyze.h"
#include "tools/analyze/double_up_worth.h"
#include "tools/choice_option.h"
#include "tools/parallel.h"
#include "tools/plot_runner.h"
#include "tools/progress.h"

namespace quibo::analyze {
namespace {

int RunAnalyze(const AnalyzeOptions& options, bool json, const std::string& plot) {
    auto start = std::chrono::steady_clock::now();
    const FinalHandTables tables(options.deck);
    // Each run gets its own progress bar, counted in thousandths. Its seconds run from `start`,
    // which is reset after each run. So the first run's time includes building the tables, and the
    // second covers only the machine run.
    auto timed = [&](const AnalyzeOptions& o, double& seconds) {
        ProgressBar bar(1000);
        AnalyzeResult result = Analyze(
            o, tables, [&](double done) { bar.Update(static_cast<std::uint64_t>(done * 1000)); });
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        start = std::chrono::steady_clock::now();
        return result;
    };
    double seconds = 0, machineSeconds = 0;
    AnalyzeResult result = timed(options, seconds);
    std::optional<AnalyzeResult> machine;
    if (options.strategy == Strategy::Optimal) {
        AnalyzeOptions suggested = options;
        suggested.strategy = Strategy::Machine;
        machine = timed(suggested, machineSeconds);
    }
    const AnalyzeResult* compared = machine ? &*machine : nullptr;
    nlohmann::ordered_json report = AnalyzeJson(options, result, compared, seconds);
    // This is added before printing, so the text table reads the double-up figures from the same
    // report that the JSON output and the plot receive.
    report["doubleUp"] = DoubleUpJson();
    if (json)
        std::cout << report.dump(2) << '\n';
    else
        std::cout << AnalyzeTable(options, result, compared, seconds)
                  << DoubleUpTable(report["doubleUp"]);
    return plot.empty() ? 0 : RunPlot(report, plot);
}

}  // namespace

Command AnalyzeCommand(CLI::App& app) {
    struct Settings {
        AnalyzeOptions options;
        bool json = false;
        std::string plot;
    };
    // The settings are shared because CLI11 fills these fields during parsing, after this function
    // returns, and the run callback reads them then.
    auto settings = std::make_shared<Settings>();
    AnalyzeOptions& o = settings->options;
    // Set before add_option, so all cores stays the default when --threads is not given.
    o.threads = AllCores();
    CLI::App* command = app.add_subcommand("analyze", "The exact return of the pay table");
    AddChoice(command, "--strategy", o.strategy,
              {{"machine", Strategy::Machine}, {"optimal", Strategy::Optimal}},
              "Holds: the machine's suggestion, or the best of every hand");
    command
        ->add_option("--stake", o.stake,
                     "Units staked a hand (1 to " + std::to_string(kStakeLimit) + ")")
        ->check(CLI::Range(1, kStakeLimit));
    command->add_option("--threads", o.threads, "Threads (one a core)")->check(CLI::Range(1, 256));
    command->add_flag("--json", settings->json, "Print the report as JSON");
    AddPlotOption(command, settings->plot, "the return and the variance by row");
    return {command,
            [settings] { return RunAnalyze(settings->options, settings->json, settings->plot); }};
}

}  // namespace quibo::analyze
