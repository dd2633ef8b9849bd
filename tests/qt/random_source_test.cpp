// The game's random source, time-seeded as it plays: card draws and joker
// lots must look uniform and independent. Each statistic is held to a
// significance level of 1 in 10,000 (z = 3.719 one-sided for chi-square,
// 3.891 two-sided for the normal ones), so a sound generator fails a run
// of this test well under once in 10,000 times per statistic.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/cards.h"
#include "ui/qt_platform.h"

namespace quibo {
namespace {

constexpr double kChiSquareZ = 3.719;
constexpr double kNormalZ = 3.891;
constexpr int kDraws = 1'000'000;

// The chi-square value that df degrees of freedom exceed with chance 1e-4
// (Wilson and Hilferty's approximation, close for df of 38 and more).
double ChiSquareLimit(int df) {
    double t = 2.0 / (9.0 * df);
    return df * std::pow(1 - t + kChiSquareZ * std::sqrt(t), 3);
}

double ChiSquare(const std::vector<long>& counts, double expected) {
    double chi = 0;
    for (long c : counts)
        chi += (c - expected) * (c - expected) / expected;
    return chi;
}

// Draws as the game makes them: re-seeded from the time of day before every
// ten, as a deal or a draw does.
std::vector<int> Draw(int (*draw)(Platform&)) {
    QtPlatform platform;
    std::vector<int> values(kDraws);
    for (int i = 0; i < kDraws; ++i) {
        if (i % 10 == 0) platform.ReseedFromTimeOfDay();
        values[i] = draw(platform);
    }
    return values;
}

struct Source {
    const char* name;
    int (*draw)(Platform&);
    int outcomes;
};

TEST(RandomSource, CardsAndJokerLotsAreUniformAndIndependent) {
    for (const Source& source :
         {Source{"card", DrawCardIndex, 52}, Source{"lot", DrawJokerLot, 39}}) {
        SCOPED_TRACE(source.name);
        const int n = source.outcomes;
        std::vector<int> values = Draw(source.draw);

        std::vector<long> counts(n);
        for (int v : values)
            counts[v - 1] += 1;
        EXPECT_LT(ChiSquare(counts, double(kDraws) / n), ChiSquareLimit(n - 1)) << "uniformity";

        std::vector<long> pairs(n * n);
        for (int i = 0; i + 1 < kDraws; i += 2)
            pairs[(values[i] - 1) * n + values[i + 1] - 1] += 1;
        EXPECT_LT(ChiSquare(pairs, double(kDraws / 2) / (n * n)), ChiSquareLimit(n * n - 1))
            << "consecutive pairs";

        // Runs above and below the middle value (draws equal to it are left out).
        double middle = (n + 1) / 2.0;
        long above = 0, below = 0, runs = 0;
        int last = 0;
        for (int v : values) {
            if (v == middle) continue;
            int side = v > middle ? 1 : -1;
            (side > 0 ? above : below) += 1;
            if (side != last) ++runs;
            last = side;
        }
        double total = above + below;
        double mean = 2.0 * above * below / total + 1;
        double variance = (mean - 1) * (mean - 2) / (total - 1);
        EXPECT_LT(std::abs((runs - mean) / std::sqrt(variance)), kNormalZ) << "runs";

        double sum = 0, squares = 0, lagged = 0;
        for (int i = 0; i < kDraws; ++i) {
            sum += values[i];
            squares += double(values[i]) * values[i];
            if (i + 1 < kDraws) lagged += double(values[i]) * values[i + 1];
        }
        double average = sum / kDraws;
        double varianceOfDraws = squares / kDraws - average * average;
        double correlation = (lagged / (kDraws - 1) - average * average) / varianceOfDraws;
        EXPECT_LT(std::abs(correlation * std::sqrt(double(kDraws))), kNormalZ)
            << "serial correlation";
    }
}

}  // namespace
}  // namespace quibo
