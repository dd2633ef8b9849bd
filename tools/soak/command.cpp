/*
 * Registers the soak subcommand and runs it. It plays the random steps with a progress bar, writes
 * a failure's files to a folder when a property breaks, and prints the summary as text or JSON.
 * The exit codes tell apart a run with no violation (0), a violation (1) and an exception such as
 * a folder that cannot be made (2).
 */
#include "tools/soak/command.h"

#include <stdlib.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <limits>
#include <memory>
#include <string>

#include "tools/parallel.h"
#include "tools/progress.h"
#include "tools/soak/report.h"
#include "tools/soak/soak.h"

namespace quibo::soak {
namespace {

// A folder that outlives the run, for the failure's files.
std::filesystem::path NewFailureFolder() {
    // mkdtemp replaces the six X's in place with a unique name and creates the folder, so the
    // edited string is the path. Nothing here removes the folder afterwards.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "quibo-soak-failure-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    return pattern;
}

struct Settings {
    SoakOptions options;
    bool json = false;
    std::string out;  // the folder for a violation's files; empty: a new one
};

int RunSoak(const Settings& settings) {
    const SoakOptions& options = settings.options;
    try {
        double seconds = 0;
        const SoakResult result = RunWithProgress(
            options.steps, seconds, [&](const auto& progress) { return Soak(options, progress); });
        std::optional<FailureFiles> files;
        if (result.failure) {
            std::filesystem::path folder =
                settings.out.empty() ? NewFailureFolder() : std::filesystem::path(settings.out);
            std::filesystem::create_directories(folder);
            files = WriteFailure(options, *result.failure, folder);
        }
        // The summaries take a pointer, which is null when no failure was written.
        const FailureFiles* written = files ? &*files : nullptr;
        if (settings.json)
            std::cout << SummaryJson(options, result, seconds, written).dump(2) << '\n';
        else
            std::cout << SummaryText(options, result, seconds, written);
        return result.failure ? 1 : 0;
    } catch (const std::exception& e) {
        std::cerr << "soak: " << e.what() << '\n';
        return 2;
    }
}

}  // namespace

Command SoakCommand(CLI::App& app) {
    auto settings = std::make_shared<Settings>();
    SoakOptions& o = settings->options;
    // Threads default to all cores before parsing, so --threads only overrides that default.
    o.threads = AllCores();
    CLI::App* command =
        app.add_subcommand("soak", "Play at random, checking the machine's properties");
    command->add_option("--steps", o.steps, "Random steps in all")
        ->check(CLI::Range(std::uint64_t{1}, std::numeric_limits<std::uint64_t>::max()));
    command->add_option("--seed", o.seed, "Seed of the players' choices and the cards");
    command->add_option("--threads", o.threads, "Runs side by side (default: all cores)")
        ->check(CLI::Range(1, 256));
    command->add_option("--out", settings->out,
                        "Folder for a violation's files (default: a new one)");
    command->add_flag("--json", settings->json, "Print the summary as JSON");
    command->add_flag("--journal", o.journal,
                      "Keep a journal (quibo.db) in each run's save folder, as the game does");
    return {command, [settings] { return RunSoak(*settings); }};
}

}  // namespace quibo::soak
