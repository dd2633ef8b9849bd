// Pictures of a report. quibo-cli stays free of Qt, so it hands the report to
// quibo-plot, which draws it with the game's own chart code.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace CLI {
class App;
}

namespace quibo {

// `--plot FILE.svg|FILE.png` on `command`, drawing `what`.
void AddPlotOption(CLI::App* command, std::string& path, const std::string& what);

// Runs quibo-plot on the report, from quibo-cli's own folder or else from the
// PATH, and gives its exit code; a program that cannot be run is said and gives 1.
int RunPlot(const nlohmann::ordered_json& report, const std::string& output);

}  // namespace quibo
