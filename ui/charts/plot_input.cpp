/*
 * Turns quibo-cli's JSON text into plot data. A report with a paths object is read by ReadPaths
 * into CreditPaths; failing that, one with a classes array is read by ReadClasses into RowShares.
 * Every nlohmann error, from bad syntax to a missing key or a wrong type, comes out as a
 * PlotInputError with the library's message. Credits adds the one check of its own.
 */
#include "ui/charts/plot_input.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <numeric>
#include <utility>

namespace quibo::charts {
namespace {

using nlohmann::json;

// Each quantile or sample path must hold one credit per entry in hands, so the chart's lines and
// bands line up point for point; `what` names the offending path in the message.
std::vector<double> Credits(const json& values, std::size_t hands, const std::string& what) {
    std::vector<double> credits = values.get<std::vector<double>>();
    if (credits.size() != hands)
        throw PlotInputError(what + " has " + std::to_string(credits.size()) + " credits for " +
                             std::to_string(hands) + " counts of hands");
    return credits;
}

// "start 1000, stake 150, double-up never", of what the report names.
std::string SessionsCaption(const json& report) {
    std::string caption;
    for (const auto& [key, word] : {std::pair{"start", "start"}, std::pair{"stake", "stake"},
                                    std::pair{"doubleUp", "double-up"}}) {
        if (!report.contains(key)) continue;
        const json& value = report[key];
        // Strings go in bare and anything else as its JSON text, so a stake of 150 reads "stake
        // 150" and a doubleUp of "never" reads "double-up never".
        caption += (caption.empty() ? "" : ", ") + std::string(word) + " " +
                   (value.is_string() ? value.get<std::string>() : value.dump());
    }
    return caption;
}

CreditPaths ReadPaths(const json& report) {
    const json& paths = report.at("paths");
    CreditPaths read{SessionsCaption(report), paths.at("hands").get<std::vector<double>>(), {}, {}};
    const std::size_t hands = read.hands.size();
    for (const json& quantile : paths.at("quantiles")) {
        const double share = quantile.at("quantile").get<double>();
        read.quantiles.push_back({share, Credits(quantile.at("credit"), hands,
                                                 "quantile " + quantile.at("quantile").dump())});
    }
    // Sorted by share, so FanChart's outside-in pairing meets the lowest with the highest,
    // whatever order the report lists them in.
    std::sort(
        read.quantiles.begin(), read.quantiles.end(),
        [](const CreditQuantile& a, const CreditQuantile& b) { return a.quantile < b.quantile; });
    // Samples may be absent; they are numbered from 1 in messages.
    for (const json& sample : paths.value("samples", json::array()))
        read.samples.push_back(
            Credits(sample, hands, "sample " + std::to_string(read.samples.size() + 1)));
    return read;
}

// Each row's return over the whole; a variance share the report lacks counts as none.
RowShares ReadClasses(const json& report) {
    RowShares read;
    if (report.contains("strategy") && report.contains("stake"))
        read.caption = "strategy " + report["strategy"].get<std::string>() + ", stake " +
                       report["stake"].dump();
    std::vector<double> returns;
    for (const json& row : report.at("classes")) {
        returns.push_back(row.at("returnDecimal").get<double>());
        read.rows.push_back(
            {row.at("name").get<std::string>(), 0, row.value("varianceShareDecimal", 0.0)});
    }
    // Shares are of the sum: returns 0.6 and 0.2 give 0.75 and 0.25. A sum of zero or less gives
    // every row 0 rather than dividing by it.
    const double total = std::accumulate(returns.begin(), returns.end(), 0.0);
    for (std::size_t i = 0; i < returns.size(); ++i)
        read.rows[i].returnShare = total > 0 ? returns[i] / total : 0;
    return read;
}

}  // namespace

PlotInput ReadPlotInput(const std::string& text) {
    try {
        const json report = json::parse(text);
        // Paths are checked first, so a report holding both reads as a sessions report.
        if (report.is_object() && report.contains("paths") && report["paths"].is_object())
            return ReadPaths(report);
        if (report.is_object() && report.contains("classes") && report["classes"].is_array())
            return ReadClasses(report);
    } catch (const json::exception& e) {
        throw PlotInputError(e.what());
    }
    throw PlotInputError(
        "neither a sessions report (a \"paths\" object) nor an analyze report (a \"classes\" "
        "array)");
}

}  // namespace quibo::charts
