/*
 * Turns the run records and the chain's endings into one ordered JSON report, then renders that
 * report as a text table. Ending counts get 95% intervals. The full-stake hands get a return per
 * unit with its interval, set against the chain's return. The hands and machine time of finished
 * runs get a mean and quantiles. The money paths are put onto one grid of hands for quantile bands
 * and sample paths. SessionsTable reads only the JSON, so it depends on the keys SessionsJson
 * writes.
 */
#include "tools/sessions/sessions_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace quibo {

namespace {

// The two-sided 95% point of the standard normal, used for every interval here.
constexpr double kZ95 = 1.959963984540054;
// Only this many runs, the first by index, have their whole paths written out.
constexpr std::size_t kSamplePaths = 20;

const char* DoubleUpName(DoubleUpPolicy policy) {
    constexpr const char* kNames[] = {"never", "small", "big"};
    // Indexed by the enum's value, so the names must follow the order Never, Small, Big.
    return kNames[static_cast<int>(policy)];
}

nlohmann::ordered_json IntervalJson(std::uint64_t runs, std::uint64_t all) {
    const Interval i = ChanceOf(runs, all);
    return {{"runs", runs}, {"chance", i.chance}, {"confidence95", {i.low, i.high}}};
}

// The mean and the quantiles of the runs that ended.
template <typename Value>
nlohmann::ordered_json SpreadJson(const std::vector<RunRecord>& runs, Value value) {
    // Unfinished runs are left out, since their hands and time stop at the cap rather than at an
    // ending.
    std::vector<double> values;
    for (const RunRecord& run : runs)
        if (run.ending != Ending::Unfinished) values.push_back(value(run));
    std::sort(values.begin(), values.end());
    nlohmann::ordered_json quantiles = nlohmann::ordered_json::object();
    double mean = 0;
    // Each term is divided by the count; with no finished runs the loop does nothing and the mean
    // stays 0.
    for (double v : values)
        mean += v / static_cast<double>(values.size());
    for (double q : kReportQuantiles)
        quantiles[std::to_string(static_cast<int>(q * 100)) + "%"] = Quantile(values, q);
    return {{"mean", mean}, {"quantiles", quantiles}};
}

}  // namespace

Interval ChanceOf(std::uint64_t hits, std::uint64_t trials) {
    // With no trials, the chance is 0 and the interval is the whole range from 0 to 1.
    if (trials == 0) return {0, 0, 1};
    const double n = static_cast<double>(trials), p = static_cast<double>(hits) / n;
    const double z2 = kZ95 * kZ95;
    // This is the Wilson score interval. With 0 hits of 100, p is 0 and the upper bound is about
    // 0.037, where the plain normal interval would give 0.
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double half = kZ95 * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
    // The clamp keeps both bounds within [0, 1].
    return {p, std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

double Quantile(const std::vector<double>& sorted, double q) {
    if (sorted.empty()) return 0;
    // The nearest rank is found by rounding: 11 values and q 0.25 give lround(2.5) = 3.
    const auto index =
        static_cast<std::size_t>(std::lround(q * static_cast<double>(sorted.size() - 1)));
    return sorted[index];
}

nlohmann::ordered_json PathsJson(const std::vector<RunRecord>& runs) {
    // The widest stride sets the grid spacing, and the longest run sets where the grid ends.
    std::uint64_t stride = 1, longest = 0;
    for (const RunRecord& run : runs) {
        stride = std::max(stride, run.path.stride);
        longest = std::max(longest, run.hands);
    }
    // The money of a run at `hand`: the strides are powers of two, so a
    // multiple of the widest stride is on every path.
    auto moneyAt = [](const RunRecord& run, std::uint64_t hand) {
        // Past a run's last hand or its last kept point, the run's final money is used: a 10-hand
        // run gives its last money at hand 16.
        const std::size_t index = hand / run.path.stride;
        return hand <= run.hands && index < run.path.money.size() ? run.path.money[index]
                                                                  : run.last;
    };
    nlohmann::ordered_json hands = nlohmann::ordered_json::array();
    std::vector<std::vector<double>> columns;
    // Hand 0 is always written, and the loop stops at the first grid hand at or past the longest
    // run. With longest 10 and stride 4, that gives 0, 4, 8 and 12, so the last column holds every
    // run's final money.
    for (std::uint64_t hand = 0;; hand += stride) {
        hands.push_back(hand);
        std::vector<double> column;
        for (const RunRecord& run : runs)
            column.push_back(static_cast<double>(moneyAt(run, hand)));
        columns.push_back(column);
        if (hand >= longest) break;
    }
    nlohmann::ordered_json quantiles = nlohmann::ordered_json::array();
    for (double q : kReportQuantiles) {
        nlohmann::ordered_json credit = nlohmann::ordered_json::array();
        for (std::vector<double>& column : columns) {
            // Sorted again for each quantile; after the first pass the column is already in order.
            std::sort(column.begin(), column.end());
            credit.push_back(Quantile(column, q));
        }
        quantiles.push_back({{"quantile", q}, {"credit", credit}});
    }
    nlohmann::ordered_json samples = nlohmann::ordered_json::array();
    // The samples are the lowest run numbers, so they depend only on the seed and not on the
    // threads.
    for (std::size_t r = 0; r < std::min(kSamplePaths, runs.size()); ++r) {
        nlohmann::ordered_json path = nlohmann::ordered_json::array();
        for (const auto& hand : hands)
            path.push_back(moneyAt(runs[r], hand.get<std::uint64_t>()));
        samples.push_back(path);
    }
    return {{"hands", hands}, {"quantiles", quantiles}, {"samples", samples}};
}

nlohmann::ordered_json SessionsJson(const SessionsOptions& options,
                                    const std::vector<RunRecord>& runs, const ChainEndings& chain,
                                    double seconds) {
    std::uint64_t broke = 0, ceiling = 0, hands = 0, fullHands = 0;
    long double staked = 0, paid = 0, squares = 0;
    for (const RunRecord& run : runs) {
        // Each comparison adds as 0 or 1.
        broke += run.ending == Ending::Broke;
        ceiling += run.ending == Ending::Ceiling;
        hands += run.hands;
        fullHands += run.fullHands;
        staked += run.fullStaked;
        paid += run.fullPaid;
        squares += run.fullPaidSquares;
    }
    const std::uint64_t all = runs.size();
    nlohmann::ordered_json report = {{"start", options.start},
                                     {"stake", options.policy.stake},
                                     {"doubleUp", DoubleUpName(options.policy.doubleUp)},
                                     {"doubleUpKey", options.policy.doubleUpKey},
                                     {"sessions", all},
                                     {"seed", options.seed},
                                     {"mostHands", options.mostHands}};
    // The key matters only with a double-up, so it is dropped when there is none; SessionsTable
    // checks for it.
    if (options.policy.doubleUp == DoubleUpPolicy::Never) report.erase("doubleUpKey");
    const Interval simulatedBroke = ChanceOf(broke, all);
    report["endings"] = {{"broke", IntervalJson(broke, all)},
                         {"ceiling", IntervalJson(ceiling, all)},
                         {"unfinished", all - broke - ceiling}};
    // brokeDifference is positive when the runs went broke more often than the chain gives.
    report["chain"] = {{"broke", chain.broke},
                       {"ceiling", chain.ceiling},
                       {"countedUpTo", chain.highest},
                       {"brokeDifference", simulatedBroke.chance - chain.broke}};
    // The return a hand at the full stake, with its 95% interval.
    const long double n = static_cast<long double>(fullHands);
    const long double mean = n > 0 ? paid / n : 0;
    // The standard error of the mean paid per hand comes from the sums of paid and its squares;
    // the max with 0 keeps rounding from taking a negative root.
    const long double spread =
        n > 1 ? std::sqrt(std::max<long double>(squares / n - mean * mean, 0) / n) : 0;
    const double perUnit = staked > 0 ? static_cast<double>(paid / staked) : 0;
    // Dividing by the mean stake a hand turns the error into one per unit: a spread of 0.2 at
    // stake 5 gives a half-width of about 0.078.
    const double half = staked > 0 ? static_cast<double>(kZ95 * spread / (staked / n)) : 0;
    report["handReturn"] = {{"hands", fullHands},
                            {"simulated", perUnit},
                            {"confidence95", {perUnit - half, perUnit + half}},
                            {"chain", chain.handReturn},
                            {"difference", perUnit - chain.handReturn}};
    report["hands"] =
        SpreadJson(runs, [](const RunRecord& r) { return static_cast<double>(r.hands); });
    report["playingSeconds"] = SpreadJson(runs, [](const RunRecord& r) { return r.seconds; });
    report["paths"] = PathsJson(runs);
    report["handsPlayed"] = hands;
    report["elapsedSeconds"] = seconds;
    // With zero elapsed time the speed is 0 instead of a division by zero.
    report["handsPerSecond"] = seconds > 0 ? static_cast<double>(hands) / seconds : 0.0;
    return report;
}

std::string SessionsTable(const nlohmann::ordered_json& r) {
    std::string out;
    // Each formatted piece must fit in 200 bytes; snprintf cuts anything longer.
    char line[200];
    auto add = [&](const char* format, auto... values) {
        // With no values, the text is appended as it is instead of going through snprintf as a
        // format.
        if constexpr (sizeof...(values) == 0) {
            out += format;
        } else {
            std::snprintf(line, sizeof line, format, values...);
            out += line;
        }
    };
    add("%llu runs from %lld at stake %d, double-up %s", r["sessions"].get<unsigned long long>(),
        r["start"].get<long long>(), r["stake"].get<int>(),
        r["doubleUp"].get<std::string>().c_str());
    // Present only when SessionsJson kept the key, that is, with a double-up.
    if (r.contains("doubleUpKey")) add(" (key %d)", r["doubleUpKey"].get<int>());
    add(", seed %llu\n", r["seed"].get<unsigned long long>());
    add("%-12s %10s %10s %22s %10s %12s\n", "ending", "runs", "chance", "95% interval", "chain",
        "difference");
    for (const char* name : {"broke", "ceiling"}) {
        const auto& e = r["endings"][name];
        const double chain = r["chain"][name].get<double>();
        // The last column is the simulated chance less the chain's for this ending.
        add("%-12s %10llu %10.6f %10.6f .. %8.6f %10.6f %12.6f\n", name,
            e["runs"].get<unsigned long long>(), e["chance"].get<double>(),
            e["confidence95"][0].get<double>(), e["confidence95"][1].get<double>(), chain,
            e["chance"].get<double>() - chain);
    }
    add("%-12s %10llu  (still playing after %llu hands)\n", "unfinished",
        r["endings"]["unfinished"].get<unsigned long long>(),
        r["mostHands"].get<unsigned long long>());
    add("the chain counts money up to %lld and leaves out the pools, the double-up row and the "
        "deal's\n"
        "kept-out cards\n",
        r["chain"]["countedUpTo"].get<long long>());
    const auto& h = r["handReturn"];
    add("return a hand at the full stake %.6f (95%% %.6f .. %.6f), chain %.6f, difference %.6f\n",
        h["simulated"].get<double>(), h["confidence95"][0].get<double>(),
        h["confidence95"][1].get<double>(), h["chain"].get<double>(),
        h["difference"].get<double>());
    add("%-22s %12s", "to the end", "mean");
    for (double q : kReportQuantiles)
        add(" %10d%%", static_cast<int>(q * 100));
    add("\n");
    auto row = [&](const char* name, const nlohmann::ordered_json& spread, double scale) {
        add("%-22s %12.1f", name, spread["mean"].get<double>() / scale);
        // ordered_json keeps the quantile keys in the order SpreadJson inserted them, so the
        // values line up under the header.
        for (const auto& [key, value] : spread["quantiles"].items())
            add(" %11.1f", value.get<double>() / scale);
        add("\n");
    };
    row("hands", r["hands"], 1);
    // Dividing by 60 turns seconds into minutes.
    row("playing time, minutes", r["playingSeconds"], 60);
    add("money on the path by quantile, every %llu hands: see --json or --plot\n",
        r["paths"]["hands"].size() > 1 ? r["paths"]["hands"][1].get<unsigned long long>() : 0ULL);
    add("%.0f hands per second\n", r["handsPerSecond"].get<double>());
    return out;
}

}  // namespace quibo
