/*
 * Registers the strategy subcommand. Its options land in one shared Options object, and the
 * returned action builds the report from them and prints it as text or indented JSON.
 */
#include "tools/strategy/command.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

#include "core/game_state.h"
#include "tools/parallel.h"
#include "tools/strategy/chart_search.h"
#include "tools/strategy/strategy_report.h"

namespace quibo::analyze {

Command StrategyCommand(CLI::App& app) {
    struct Options {
        int stake = 1;
        // Defaults to the search's own line limit, so the command and the search agree.
        int lines = ChartSearchOptions{}.maxLines;
        int threads = AllCores();
        bool json = false;
    };
    // Shared because CLI11 stores parsed values through references into it, and the action,
    // captured by value, reads them after this returns.
    auto o = std::make_shared<Options>();
    CLI::App* command =
        app.add_subcommand("strategy", "A strategy chart for a stake, and what it returns");
    command
        ->add_option("--stake", o->stake,
                     "Units staked a hand (1 to " + std::to_string(kStakeLimit) + ")")
        ->check(CLI::Range(1, kStakeLimit));
    command->add_option("--lines", o->lines, "Lines the chart may have at most")
        ->check(CLI::Range(1, 1000));
    command->add_option("--threads", o->threads, "Threads (one a core)")->check(CLI::Range(1, 256));
    command->add_flag("--json", o->json, "Print the report as JSON");
    return {command, [o] {
                const StrategyReport report = BuildStrategyReport(o->stake, o->threads, o->lines);
                if (o->json)
                    std::cout << StrategyJson(report).dump(2) << '\n';
                else
                    std::cout << StrategyText(report);
                // Whichever form is printed, the action exits with 0.
                return 0;
            }};
}

}  // namespace quibo::analyze
