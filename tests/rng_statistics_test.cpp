// The card trial's statistics on small fixtures worked out by hand, and
// their p-values against table values.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "tools/rng/statistics.h"

namespace quibo {
namespace {

// The cases check 1.0 at a statistic of 0, the 0.05 and 0.01 critical values from tables, and the
// closed forms for even degrees of freedom: for 2 degrees e^(-10/2) = e^-5, and for 4 degrees
// e^(-2) * (1 + 2) = 3e^-2.
TEST(TrialStatistics, ChiSquareTailAgainstTableValues) {
    const struct {
        double statistic;
        int degreesOfFreedom;
        double tail;
    } cases[] = {
        {0, 7, 1.0},
        {3.841458820694124, 1, 0.05},
        {6.634896601021214, 1, 0.01},
        {10, 2, std::exp(-5.0)},      // e^(-x/2)
        {4, 4, 3 * std::exp(-2.0)},   // e^(-x/2) (1 + x/2)
        {7.814727903251178, 3, 0.05},
        {18.307038053275146, 10, 0.05},
        {23.209251158954356, 10, 0.01},
    };
    // The tolerance is absolute, so the small tails are checked to the same 1e-9 as the large
    // ones.
    for (const auto& c : cases)
        EXPECT_NEAR(ChiSquareUpperTail(c.statistic, c.degreesOfFreedom), c.tail, 1e-9)
            << c.statistic << " on " << c.degreesOfFreedom;
}

TEST(TrialStatistics, NormalTailAgainstTableValues) {
    EXPECT_DOUBLE_EQ(NormalTwoSidedTail(0), 1.0);
    // 1.96 standard deviations leaves 0.05 across both tails together.
    EXPECT_NEAR(NormalTwoSidedTail(1.959963984540054), 0.05, 1e-12);
    // A negative z gives the same two-sided tail as its absolute value.
    EXPECT_NEAR(NormalTwoSidedTail(-2.5758293035489004), 0.01, 1e-12);
}

// In the pooling cases, cells are merged until their expected count reaches 5. With 100 draws the
// first three cells expect 1, 2 and 2, so they pool into one cell expecting 5 that holds 6: (6 -
// 5)^2 / 5 plus (94 - 95)^2 / 95, on 1 degree of freedom. In the third case, expected 50, 47 and
// 3, the short 3 joins the 47, which gives counts 40 and 60 against 50 each. With {3, 1} and 4
// draws, no pool reaches 5, so one cell is left and there are 0 degrees.
TEST(TrialStatistics, ChiSquareTestSumsAndPoolsItsCells) {
    const struct {
        const char* what;
        std::vector<std::uint64_t> counts;
        std::vector<double> chances;
        double statistic;
        int degreesOfFreedom;
    } cases[] = {
        {"three even cells, 10 20 30: (100 + 0 + 100) / 20", {10, 20, 30}, {1. / 3, 1. / 3, 1. / 3},
         10, 2},
        {"cells expecting 1, 2 and 2 pool into one expecting 5", {1, 2, 3, 94},
         {0.01, 0.02, 0.02, 0.95}, 1.0 / 5 + 1.0 / 95, 1},
        {"a short last pool joins the one before: (60 - 50)^2 / 50 twice", {40, 54, 6},
         {0.5, 0.47, 0.03}, 4, 1},
        {"everything in one cell: nothing to test", {3, 1}, {0.5, 0.5}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TestResult result = ChiSquareTest("fixture", c.counts, c.chances);
        EXPECT_NEAR(result.statistic, c.statistic, 1e-12);
        EXPECT_EQ(result.degreesOfFreedom, c.degreesOfFreedom);
    }
    // The first case's statistic of 10 on 2 degrees gives a p-value of e^(-10/2) = e^-5.
    EXPECT_NEAR(ChiSquareTest("", {10, 20, 30}, {1. / 3, 1. / 3, 1. / 3}).pValue, std::exp(-5.0),
                1e-12);
}

// The runs are counted above and below 0, the value given to the constructor.
TestResult Runs(std::initializer_list<double> values) {
    RunsAboveBelow runs(0);
    for (double v : values)
        runs.Add(v);
    return runs.Result("fixture");
}

TEST(TrialStatistics, RunsAboveAndBelow) {
    // Three above and three below: 4 runs expected, variance 2*9*(18-6)/(36*5) = 1.2.
    EXPECT_NEAR(Runs({1, 1, -1, 1, -1, -1}).statistic, 0, 1e-12);
    // Two runs against 4 expected: (2 - 4) / sqrt(1.2).
    EXPECT_NEAR(Runs({1, 1, 1, -1, -1, -1}).statistic, -2 / std::sqrt(1.2), 1e-12);
    EXPECT_NEAR(Runs({1, 1, 0, 1, -1, -1, -1}).statistic, -2 / std::sqrt(1.2), 1e-12)
        << "a value on the middle is left out, and does not break a run";
    // Strict alternation makes six runs: (6 - 4) / sqrt(1.2).
    EXPECT_NEAR(Runs({1, -1, 1, -1, 1, -1}).statistic, 2 / std::sqrt(1.2), 1e-12);
}

TEST(TrialStatistics, SerialCorrelationOfATinySequence) {
    // 1 2 3 4, the 4 wrapping to the 1: C = (4*24 - 10^2) / (4*30 - 10^2) = -0.2,
    // against a mean of -1/3 and a deviation of sqrt(4/5)/3.
    SerialCorrelation correlation;
    for (double v : {1, 2, 3, 4})
        correlation.Add(v);
    EXPECT_NEAR(correlation.Result("fixture").statistic,
                (-0.2 + 1.0 / 3) / (std::sqrt(0.8) / 3), 1e-12);
}

TEST(TrialStatistics, GapsAreCountedBetweenHitsOnly) {
    // Misses before the first hit make no gap; the gaps here are 2, 0 and 1.
    GapCounter gaps;
    for (bool hit : {false, true, false, false, true, true, false, true, false})
        gaps.Add(hit);
    // The 0.5 is the chance of a hit, and the sample counts one gap for each hit after the first.
    EXPECT_EQ(gaps.Result("fixture", 0.5).sample, 3u);
}

TEST(TrialStatistics, CouponCollectorChancesCountedExactly) {
    const struct {
        int kinds;
        int lengths;
        std::vector<double> chances;
    } cases[] = {
        // Two kinds: the segment ends at the first draw unlike the first, (1/2)^(r-1).
        {2, 5, {0, 0, 0.5, 0.25, 0.25}},
        // Three kinds: 3! S(r-1, 2) / 3^r; the last cell is every length from 5 on.
        {3, 6, {0, 0, 0, 6.0 / 27, 18.0 / 81, 1 - 6.0 / 27 - 18.0 / 81}},
    };
    for (const auto& c : cases) {
        const std::vector<double> chances = CouponCollectorChances(c.kinds, c.lengths);
        ASSERT_EQ(chances.size(), c.chances.size());
        for (std::size_t i = 0; i < chances.size(); ++i)
            EXPECT_NEAR(chances[i], c.chances[i], 1e-15) << c.kinds << " kinds, length " << i;
    }
    // With three kinds, 0 0 1 2 completes a segment of length 4, and 2 1 0 completes one of length
    // 3. The final 1 starts a segment that never completes.
    CouponCollector coupons(3);
    for (int v : {0, 0, 1, 2, 2, 1, 0, 1})
        coupons.Add(v);
    EXPECT_EQ(coupons.Result("fixture").sample, 2u) << "two whole segments, the rest left out";
}

}  // namespace
}  // namespace quibo
