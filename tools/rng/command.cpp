/*
 * Registers the rng subcommand with CLI11 and runs one of its two modes: the raw output stream or
 * the card trial. Parsing writes into a shared RngSettings, which the returned runner closure
 * keeps alive after RngCommand returns. Option dependencies reject flags that belong to the other
 * mode.
 */
#include "tools/rng/command.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <optional>

#include "tools/progress.h"
#include "tools/rng/card_trial.h"
#include "tools/rng/raw_stream.h"

namespace quibo {
namespace {

struct RngSettings {
    bool raw = false;
    bool cards = false;
    std::optional<std::uint64_t> seed;
    std::optional<std::uint64_t> count;
    CardTrialOptions trial;
    bool json = false;
};

// Refuses with exit 2 when standard output is a terminal; otherwise returns the stream's own exit
// code.
int RunRaw(const RngSettings& settings) {
    if (isatty(STDOUT_FILENO)) {
        std::cerr << "rng --raw writes binary: pipe it into a program or a file\n";
        return 2;
    }
    return StreamRawOutputs(settings.seed, settings.count, STDOUT_FILENO);
}

// Takes a copy, so setting the trial's seed from the shared --seed leaves the parsed settings
// untouched.
int RunCards(RngSettings settings) {
    settings.trial.seed = settings.seed;
    double seconds = 0;
    const std::vector<TestResult> tests = RunWithProgress(
        settings.trial.deals, seconds,
        [&](const auto& progress) { return RunCardTrial(settings.trial, progress); });
    if (settings.json)
        std::cout << CardTrialJson(settings.trial, tests, seconds).dump(2) << '\n';
    else
        std::cout << CardTrialTable(settings.trial, tests, seconds);
    // Exits 1 if any test falls below 1%, but only after the full report has been printed.
    for (const TestResult& test : tests)
        if (test.pValue < kTrialLevel) return 1;
    return 0;
}

}  // namespace

Command RngCommand(CLI::App& app) {
    // Shared ownership lets the runner lambda read the parsed values after this function has
    // returned.
    auto settings = std::make_shared<RngSettings>();
    RngSettings& s = *settings;
    CLI::App* command = app.add_subcommand(
        "rng", "The machine's random source: its raw outputs, or the card trial at 1%");
    CLI::Option* raw = command->add_flag(
        "--raw", s.raw,
        "Stream the outputs the cards are drawn from, hand after hand with the re-seeds, as "
        "little-endian 64-bit words on standard output (not a terminal), e.g. into dieharder -g 200");
    CLI::Option* cards = command->add_flag(
        "--cards", s.cards,
        "Deal and draw hands through the engine and test the cards at 1% (exit 1 on a failed test)");
    // The two modes are exclusive, and the callback below demands one of them, so exactly one is
    // set when the runner runs.
    raw->excludes(cards);
    command->add_option("--seed", s.seed,
                        "Re-seed from readings this seed determines (same seed, same stream) "
                        "instead of the clocks and getrandom");
    CLI::Option* count =
        command->add_option("--count", s.count, "Outputs to write (default: until the reader stops)")
            ->check(CLI::PositiveNumber);
    CLI::Option* deals = command->add_option("--deals", s.trial.deals, "Hands to deal and draw")
                             ->check(CLI::Range(std::uint64_t{1000}, std::uint64_t{1'000'000'000'000}));
    CLI::Option* json = command->add_flag("--json", s.json, "Print the trial's report as JSON");
    // --count belongs only to the stream; --deals and --json belong only to the trial.
    count->needs(raw);
    deals->needs(cards);
    json->needs(cards);
    command->callback([raw, cards] {
        if (raw->count() + cards->count() == 0) throw CLI::RequiredError("--raw or --cards");
    });
    // Picks the mode from raw alone; when raw is unset, the callback has already ensured --cards
    // was given.
    return {command, [settings] { return settings->raw ? RunRaw(*settings) : RunCards(*settings); }};
}

}  // namespace quibo
