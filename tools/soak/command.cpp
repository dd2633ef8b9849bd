#include "tools/soak/command.h"

#include <stdlib.h>

#include <chrono>
#include <iostream>
#include <limits>
#include <thread>

#include "tools/progress.h"
#include "tools/soak/report.h"

namespace quibo::soak {
namespace {

// A folder that outlives the run, for the failure's files.
std::filesystem::path NewFailureFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "quibo-soak-failure-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    return pattern;
}

}  // namespace

SoakCommand::SoakCommand(CLI::App& app)
    : command_(app.add_subcommand("soak", "Play at random, checking the machine's properties")) {
    options_.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    command_->add_option("--steps", options_.steps, "Random steps in all")
        ->check(CLI::Range(std::uint64_t{1}, std::numeric_limits<std::uint64_t>::max()));
    command_->add_option("--seed", options_.seed, "Seed of the players' choices and the cards");
    command_->add_option("--threads", options_.threads, "Runs side by side (default: all cores)")
        ->check(CLI::Range(1, 256));
    command_->add_option("--out", out_, "Folder for a violation's files (default: a new one)");
    command_->add_flag("--json", json_, "Print the summary as JSON");
    command_->add_flag("--journal", options_.journal,
                       "Keep a journal (quibo.db) in each run's save folder, as the game does");
}

int SoakCommand::Run() const {
    try {
        auto start = std::chrono::steady_clock::now();
        SoakResult result;
        {
            ProgressBar bar(options_.steps);
            result = Soak(options_, [&](std::uint64_t done) { bar.Update(done); });
        }
        double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::optional<FailureFiles> files;
        if (result.failure) {
            std::filesystem::path folder =
                out_.empty() ? NewFailureFolder() : std::filesystem::path(out_);
            std::filesystem::create_directories(folder);
            files = WriteFailure(options_, *result.failure, folder);
        }
        const FailureFiles* written = files ? &*files : nullptr;
        if (json_)
            std::cout << SummaryJson(options_, result, seconds, written).dump(2) << '\n';
        else
            std::cout << SummaryText(options_, result, seconds, written);
        return result.failure ? 1 : 0;
    } catch (const std::exception& e) {
        std::cerr << "soak: " << e.what() << '\n';
        return 2;
    }
}

}  // namespace quibo::soak
