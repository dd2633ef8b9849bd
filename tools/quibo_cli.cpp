// quibo-cli: the game's engine on the command line, for scenario tests, audits
// and bug reports.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <thread>

#include "sound/effect_files.h"
#include "storage/program_folder.h"
#include "tools/analyze/analyze.h"
#include "tools/choice_option.h"
#include "tools/echo.h"
#include "tools/eval.h"
#include "tools/holds.h"
#include "tools/journal_commands.h"
#include "tools/progress.h"
#include "tools/replay.h"
#include "tools/simulate.h"
#include "tools/soak/command.h"

namespace {

int RunSimulate(const quibo::SimulateOptions& options, bool json) {
    auto start = std::chrono::steady_clock::now();
    quibo::SimulateTotals totals;
    {
        quibo::ProgressBar bar(options.hands);
        totals = quibo::Simulate(options, [&](std::uint64_t done) { bar.Update(done); });
    }
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (json)
        std::cout << quibo::SimulateJson(options, totals, seconds).dump(2) << '\n';
    else
        std::cout << quibo::SimulateTable(options, totals, seconds);
    return 0;
}

int RunAnalyze(const quibo::analyze::AnalyzeOptions& options, bool json) {
    using namespace quibo::analyze;
    auto start = std::chrono::steady_clock::now();
    const FinalHandTables tables(options.deck);
    auto timed = [&](const AnalyzeOptions& o, double& seconds) {
        quibo::ProgressBar bar(1000);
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
    if (json)
        std::cout << AnalyzeJson(options, result, compared, seconds).dump(2) << '\n';
    else
        std::cout << AnalyzeTable(options, result, compared, seconds);
    return 0;
}

// CLI11 says only that a command is required when the first word names none.
std::optional<std::string> UnknownCommand(const CLI::App& app) {
    if (!app.get_subcommands().empty() || app.remaining().empty()) return std::nullopt;
    std::string word = app.remaining().front();
    if (word.rfind('-', 0) == 0) return std::nullopt;
    std::string names;
    for (const CLI::App* command : app.get_subcommands({}))
        names += (names.empty() ? "" : ", ") + command->get_name();
    return "unknown command " + quibo::Echo(word) + ": the commands are " + names;
}

// The exit code of a command that read `in`: a stream that failed to read (a
// folder in place of a file, a read error) looks as if it had ended, which
// must not pass for a good run.
int ExitCodeOfReading(int code, const std::istream& in, const std::string& name,
                      const std::filesystem::path& path) {
    if (code != 0 || !in.bad()) return code;
    std::error_code ignored;
    std::cerr << "cannot read " << name
              << (std::filesystem::is_directory(path, ignored) ? ": it is a folder" : "") << '\n';
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Quibo video poker, headless: classify hands and replay scripts."};
    app.set_version_flag("--version", std::string("quibo-cli ") + QUIBO_VERSION);
    app.require_subcommand(1);
    app.option_defaults()->always_capture_default();

    bool json = false;
    std::string saveDir = quibo::ProgramFolder().string();
    std::string scriptPath = "-";
    CLI::App* replay = app.add_subcommand("replay", "Run a script of keys and ticks");
    replay->add_option("--save-dir", saveDir, "Folder of the save file (the program's)")
        ->check(CLI::ExistingDirectory);
    replay->add_option("SCRIPT", scriptPath, "Script file, or - for standard input");
    bool journal = false;
    replay->add_flag("--journal", journal, "Record the games in the save folder's quibo.db");

    std::string journalDir;
    std::int64_t lastGames = 10;
    CLI::App* recall = app.add_subcommand("recall", "The last games of a save folder's journal");
    recall->add_option("--save-dir", journalDir, "Folder of quibo.db")
        ->required()
        ->check(CLI::ExistingDirectory);
    recall->add_option("--last", lastGames, "How many games, newest first")
        ->check(CLI::Range(std::int64_t{1}, std::int64_t{1000000}));
    recall->add_flag("--json", json, "Print the games as JSON");
    CLI::App* meters = app.add_subcommand("meters", "Lifetime totals of a save folder's journal");
    meters->add_option("--save-dir", journalDir, "Folder of quibo.db")
        ->required()
        ->check(CLI::ExistingDirectory);
    meters->add_flag("--json", json, "Print the meters as JSON");

    std::vector<std::string> hands;
    CLI::App* eval = app.add_subcommand("eval", "Classify hands such as \"Jk 3S 3C 9D 9H\"");
    eval->add_option("HAND", hands, "Five cards, one quoted argument a hand (default: stdin)")
        ->default_str("");  // no hands: standard input, not an empty list

    quibo::SimulateOptions sim;
    sim.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    CLI::App* simulate =
        app.add_subcommand("simulate", "Play many hands headless and report the return");
    simulate->add_option("--hands", sim.hands, "Hands to play")
        ->check(CLI::Range(std::uint64_t{1}, quibo::kMostSimulatedHands));
    simulate->add_option("--seed", sim.seed, "Seed of the random source (same seed, same result)");
    simulate->add_option("--stake", sim.stake, "Units staked a hand")->check(CLI::Range(1, 150));
    quibo::AddChoice(
        simulate, "--policy", sim.hold,
        {{"suggested", quibo::HoldPolicy::Suggested}, {"none", quibo::HoldPolicy::None}},
        "Holds: the machine's suggestion, or none");
    quibo::AddChoice(simulate, "--double-up", sim.doubleUp,
                     {{"never", quibo::DoubleUpPolicy::Never},
                      {"small", quibo::DoubleUpPolicy::Small},
                      {"big", quibo::DoubleUpPolicy::Big}},
                     "Gamble every win once: never, small or big");
    simulate->add_option("--double-up-key", sim.doubleUpKey, "Risk half (1), all (3) or twice (5)")
        ->check(CLI::IsMember({1, 3, 5}));
    simulate->add_option("--threads", sim.threads, "Engines running side by side")
        ->check(CLI::Range(1, 256));
    simulate->add_flag("--fresh-deals", sim.freshDeals,
                       "Deal every hand as the first of a run (what analyze assumes)");
    simulate->add_flag("--json", json, "Print the report as JSON");

    quibo::analyze::AnalyzeOptions analysis;
    analysis.threads = sim.threads;
    CLI::App* analyze = app.add_subcommand("analyze", "The exact return of the pay table");
    quibo::AddChoice(analyze, "--strategy", analysis.strategy,
                     {{"machine", quibo::analyze::Strategy::Machine},
                      {"optimal", quibo::analyze::Strategy::Optimal}},
                     "Holds: the machine's suggestion, or the best of every hand");
    analyze->add_option("--stake", analysis.stake, "Units staked a hand (1 to 150)")
        ->check(CLI::Range(1, 150));
    analyze->add_option("--threads", analysis.threads, "Threads (one a core)")
        ->check(CLI::Range(1, 256));
    analyze->add_flag("--json", json, "Print the report as JSON");

    std::string soundDir;
    CLI::App* sounds = app.add_subcommand("sounds", "Write every sound effect as DIR/<name>.wav");
    sounds->add_option("DIR", soundDir, "Folder for the files (made when missing)")->required();

    std::vector<std::string> dealt;
    int holdsStake = 1;
    CLI::App* holds = app.add_subcommand("holds", "The exact return of every hold of one hand");
    holds->add_option("CARDS", dealt, "Five cards, as one argument or five");
    holds->add_option("--stake", holdsStake, "Units staked (1 to 150)")->check(CLI::Range(1, 150));
    holds->add_flag("--json", json, "Print the report as JSON");

    quibo::soak::SoakCommand soak(app);

    // Every usage error exits 2, as the other errors of the command line do.
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (auto unknown = UnknownCommand(app)) {
            std::cerr << *unknown << '\n';
            return 2;
        }
        return app.exit(e) == 0 ? 0 : 2;
    }
    // Unsynchronised, standard input reports a failed read as one, as a file does.
    std::ios::sync_with_stdio(false);

    if (*simulate) return RunSimulate(sim, json);
    if (*sounds) return quibo::WriteEffectFiles(soundDir, std::cout, std::cerr);
    if (*analyze) return RunAnalyze(analysis, json);
    if (*holds) return quibo::RunHolds(dealt, holdsStake, json, std::cout, std::cerr);
    if (soak.Chosen()) return soak.Run();
    if (*recall) return quibo::RunRecall(journalDir, lastGames, json, std::cout, std::cerr);
    if (*meters) return quibo::RunMeters(journalDir, json, std::cout, std::cerr);

    if (*eval) {
        if (!hands.empty()) return quibo::RunEval(hands, std::cout, std::cerr);
        return ExitCodeOfReading(quibo::RunEval(std::cin, std::cout, std::cerr), std::cin,
                                 "standard input", "/dev/stdin");
    }

    if (scriptPath == "-")
        return ExitCodeOfReading(
            quibo::RunReplay(std::cin, std::cout, std::cerr, saveDir, {}, journal), std::cin,
            "standard input", "/dev/stdin");
    std::ifstream script(scriptPath);
    if (!script) {
        std::cerr << "cannot open script " << scriptPath << '\n';
        return 2;
    }
    return ExitCodeOfReading(quibo::RunReplay(script, std::cout, std::cerr, saveDir, {}, journal),
                             script, "script " + scriptPath, scriptPath);
}
