// quibo-cli: the game's engine on the command line, for scenario tests, audits
// and bug reports.
#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>
#include <string>

#include "tools/analyze/command.h"
#include "tools/echo.h"
#include "tools/eval.h"
#include "tools/holds.h"
#include "tools/journal_commands.h"
#include "tools/mistakes.h"
#include "tools/replay.h"
#include "tools/rng/command.h"
#include "tools/sessions/command.h"
#include "tools/simulate.h"
#include "tools/soak/command.h"
#include "tools/sounds.h"
#include "tools/strategy/command.h"

namespace {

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

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Quibo video poker, headless: classify hands and replay scripts."};
    app.set_version_flag("--version", std::string("quibo-cli ") + QUIBO_VERSION);
    app.require_subcommand(1);
    app.option_defaults()->always_capture_default();

    // In the order of the help's list.
    const quibo::Command commands[] = {
        quibo::ReplayCommand(app),
        quibo::RecallCommand(app),
        quibo::MetersCommand(app),
        quibo::EventsCommand(app),
        quibo::MistakesCommand(app),
        quibo::EvalCommand(app),
        quibo::SimulateCommand(app),
        quibo::SessionsCommand(app),
        quibo::analyze::AnalyzeCommand(app),
        quibo::SoundsCommand(app),
        quibo::HoldsCommand(app),
        quibo::soak::SoakCommand(app),
        quibo::analyze::StrategyCommand(app),
        quibo::RngCommand(app),
    };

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
    for (const quibo::Command& command : commands)
        if (command.subcommand->parsed()) return command.run();
    return 2;  // not reached: the parser requires a command
}
