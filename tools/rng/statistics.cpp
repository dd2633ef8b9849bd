/*
 * Statistical tests for the trial: a chi-square test that pools adjacent cells, plus accumulators
 * fed one value at a time whose Result turns their counts into a TestResult. The serial
 * correlation and runs tests give z-scores with two-sided normal p-values and 0 degrees of
 * freedom. The gap and coupon tests build exact expected chances and pass them, with their length
 * counts, to ChiSquareTest.
 */
#include "tools/rng/statistics.h"

#include <gmpxx.h>

#include <cmath>
#include <utility>

namespace quibo {

// Exact upper tail for integer degrees of freedom as a finite series: for even df the sum alone,
// for odd df erfc(sqrt(x/2)) plus half-integer terms. Example: df 2 and statistic 2 give half 1
// and the single term a = 0, e^-1, about 0.368.
double ChiSquareUpperTail(double statistic, int degreesOfFreedom) {
    if (statistic <= 0) return 1;
    const double half = statistic / 2;
    const bool odd = degreesOfFreedom % 2 == 1;
    // Terms e^-m m^a / Gamma(a + 1), taken through logarithms so that neither
    // factor overflows for many degrees of freedom.
    double tail = odd ? std::erfc(std::sqrt(half)) : 0;
    const double first = odd ? 0.5 : 0;
    // The -0.25 margin stops at the last term below df/2: df 4 gives a = 0 and 1, and df 1 gives
    // no terms.
    for (double a = first; a < degreesOfFreedom / 2.0 - 0.25; a += 1)
        tail += std::exp(-half + a * std::log(half) - std::lgamma(a + 1));
    // Caps rounding that would push the sum above 1.
    return std::min(tail, 1.0);
}

// P(|Z| >= |z|) for a standard normal; z = 1.96 gives about 0.05.
double NormalTwoSidedTail(double z) {
    return std::erfc(std::fabs(z) / std::sqrt(2.0));
}

TestResult ChiSquareTest(std::string name, const std::vector<std::uint64_t>& counts,
                         const std::vector<double>& chances) {
    double total = 0;
    for (std::uint64_t c : counts)
        total += static_cast<double>(c);
    std::vector<std::pair<double, double>> cells;  // observed, expected
    double observed = 0, expected = 0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        observed += static_cast<double>(counts[i]);
        // Expected counts are total * chance, so the chances are meant to sum to 1.
        expected += total * chances[i];
        // Example: total 100 with chances 0.02, 0.03, 0.45, 0.5 gives expected 2 and 3, pooled
        // into one cell of 5, then cells of 45 and 50, so df 2.
        if (expected < 5) continue;
        cells.emplace_back(observed, expected);
        observed = expected = 0;
    }
    // A tail still short of 5 joins the last cell; if no cell ever reached 5, one cell takes
    // everything, giving 0 degrees of freedom.
    if (cells.empty()) cells.emplace_back(0, 0);
    cells.back().first += observed;
    cells.back().second += expected;
    TestResult result{std::move(name), 0, static_cast<int>(cells.size()) - 1, 1,
                      static_cast<std::uint64_t>(total)};
    // With fewer than two cells the result keeps statistic 0 and p-value 1.
    if (result.degreesOfFreedom < 1) return result;
    for (const auto& [o, e] : cells)
        result.statistic += (o - e) * (o - e) / e;
    result.pValue = ChiSquareUpperTail(result.statistic, result.degreesOfFreedom);
    return result;
}

void SerialCorrelation::Add(double value) {
    // The first value is kept so Result can close the cycle with last * first.
    if (n_ == 0) first_ = value;
    else products_ += static_cast<long double>(last_) * value;
    sum_ += value;
    squares_ += static_cast<long double>(value) * value;
    last_ = value;
    ++n_;
}

TestResult SerialCorrelation::Result(std::string name) const {
    const long double n = n_;
    // The wrap-around product makes this the circular lag-1 correlation.
    const long double products = products_ + static_cast<long double>(last_) * first_;
    const long double spread = n * squares_ - sum_ * sum_;
    TestResult result{std::move(name), 0, 0, 1, n_};
    // With n < 4 the deviation is zero or undefined, and spread <= 0 means every value was equal.
    if (n_ < 4 || spread <= 0) return result;
    const double c = static_cast<double>((n * products - sum_ * sum_) / spread);
    const double m = static_cast<double>(n);
    // Under independence the circular correlation has this mean and standard deviation; the
    // statistic is its z-score against them.
    const double mean = -1 / (m - 1);
    const double deviation = std::sqrt(m * (m - 3) / (m + 1)) / (m - 1);
    result.statistic = (c - mean) / deviation;
    result.pValue = NormalTwoSidedTail(result.statistic);
    return result;
}

void RunsAboveBelow::Add(double value) {
    // Values equal to the midpoint belong to neither side; a new run starts whenever the side
    // differs from the last kept value's side.
    if (value == middle_) return;
    const int side = value > middle_ ? 1 : -1;
    (side > 0 ? above_ : below_) += 1;
    if (side != side_) ++runs_;
    side_ = side;
}

TestResult RunsAboveBelow::Result(std::string name) const {
    const double a = static_cast<double>(above_), b = static_cast<double>(below_);
    const double n = a + b;
    TestResult result{std::move(name), 0, 0, 1, above_ + below_};
    if (a == 0 || b == 0) return result;
    // Example: 50 above and 50 below give mean 51 runs and variance about 24.75.
    const double mean = 2 * a * b / n + 1;
    const double variance = 2 * a * b * (2 * a * b - n) / (n * n * (n - 1));
    result.statistic = (static_cast<double>(runs_) - mean) / std::sqrt(variance);
    result.pValue = NormalTwoSidedTail(result.statistic);
    return result;
}

namespace {
// Indexed by length, growing to fit the longest length seen.
void CountLength(std::vector<std::uint64_t>& lengths, std::uint64_t length) {
    if (lengths.size() <= length) lengths.resize(length + 1);
    ++lengths[length];
}
}  // namespace

// Misses before the first hit are ignored, and the misses after the last hit form no gap. Example:
// miss, hit, miss, miss, hit records one gap of length 2.
void GapCounter::Add(bool hit) {
    if (!hit) {
        run_ += started_ ? 1 : 0;
        return;
    }
    if (started_) CountLength(lengths_, run_);
    started_ = true;
    run_ = 0;
}

TestResult GapCounter::Result(std::string name, double p) const {
    std::vector<double> chances(lengths_.size());
    for (std::size_t k = 0; k < chances.size(); ++k)
        chances[k] = p * std::pow(1 - p, static_cast<double>(k));
    // No gap is longer than the last cell, which takes the whole tail.
    if (!chances.empty()) chances.back() = std::pow(1 - p, static_cast<double>(chances.size() - 1));
    return ChiSquareTest(std::move(name), lengths_, chances);
}

// The value must lie in 0..kinds-1. A segment ends on the draw that completes all kinds and the
// next segment starts empty, so an unfinished last segment is never counted.
void CouponCollector::Add(int value) {
    ++length_;
    if (!seen_[value]) {
        seen_[value] = true;
        ++distinct_;
    }
    if (distinct_ < kinds_) return;
    CountLength(lengths_, length_);
    seen_.assign(kinds_, false);
    distinct_ = 0;
    length_ = 0;
}

TestResult CouponCollector::Result(std::string name) const {
    // Cells run from length 0 to the longest observed; the impossible short lengths have chance 0
    // and pool into later cells.
    return ChiSquareTest(std::move(name), lengths_,
                         CouponCollectorChances(kinds_, static_cast<int>(lengths_.size())));
}

// Example for kinds 2: chances 0, 0, 0.5, 0.25 and so on, since a length-2 segment needs the
// second draw to differ (2 of 4 sequences) and a length-3 one needs 2 of 8.
std::vector<double> CouponCollectorChances(int kinds, int lengths) {
    std::vector<double> chances(lengths);
    if (lengths == 0) return chances;
    // sequences[s]: the sequences of the draws so far with s kinds among them.
    std::vector<mpz_class> sequences(kinds + 1);
    sequences[0] = 1;
    mpz_class outcomes = 1;  // kinds^draws
    mpq_class below = 0;
    // Stops before the last cell, which is filled as the tail below.
    for (int length = 1; length < lengths - 1; ++length) {
        // A segment ends at this draw when the draws before it held all kinds but one.
        outcomes *= kinds;
        mpq_class chance(sequences[kinds - 1], outcomes);
        chance.canonicalize();
        chances[length] = chance.get_d();
        below += chance;
        // Descending s leaves sequences[s-1] at the previous length's count; a new draw either
        // repeats one of the s kinds or adds one of the kinds - s + 1 not yet seen.
        for (int s = kinds; s >= 1; --s)
            sequences[s] = sequences[s] * s + sequences[s - 1] * (kinds - s + 1);
        // After at least one draw, no sequence has zero kinds.
        sequences[0] = 0;
    }
    // The last cell takes 1 minus all the others, so the chances sum to 1 and it covers every
    // longer length.
    chances[lengths - 1] = mpq_class(1 - below).get_d();
    return chances;
}

}  // namespace quibo
