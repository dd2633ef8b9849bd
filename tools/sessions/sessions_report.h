// What the runs of quibo-cli sessions come to: the endings with their 95%
// intervals beside the chain's, the hands and the time to the end, the return
// a hand, and the money's path by quantiles, as JSON and as a table.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/sessions/credit_chain.h"
#include "tools/sessions/sessions.h"

namespace quibo {

// The quantiles the report gives, of the hands, the time and the paths.
inline constexpr double kReportQuantiles[] = {0.05, 0.25, 0.5, 0.75, 0.95};

struct Interval {
    double chance, low, high;  // Wilson's 95% interval
};
Interval ChanceOf(std::uint64_t hits, std::uint64_t trials);

// The value at quantile q of sorted values, by nearest rank.
double Quantile(const std::vector<double>& sorted, double q);

// The paths on one grid of hands; a run that ended keeps its last money.
nlohmann::ordered_json PathsJson(const std::vector<RunRecord>& runs);

nlohmann::ordered_json SessionsJson(const SessionsOptions& options,
                                    const std::vector<RunRecord>& runs, const ChainEndings& chain,
                                    double seconds);
// The table, from the JSON report.
std::string SessionsTable(const nlohmann::ordered_json& report);

}  // namespace quibo
