// The window's random source, time-seeded as it plays: card draws and joker
// lots must look uniform and independent. Each statistic is held to a
// significance level of 1 in 10,000, so a sound generator fails a run of
// this test well under once in 10,000 times per statistic.
#include <gtest/gtest.h>

#include <vector>

#include "core/cards.h"
#include "tools/rng/statistics.h"
#include "ui/qt_platform.h"

namespace quibo {
namespace {

constexpr double kLevel = 1e-4;
constexpr int kDraws = 1'000'000;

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
        const std::vector<int> values = Draw(source.draw);

        std::vector<std::uint64_t> counts(n);
        std::vector<std::uint64_t> pairs(n * n);
        SerialCorrelation correlation;
        // Runs above and below the middle value (draws equal to it are left out).
        RunsAboveBelow runs((n + 1) / 2.0);
        for (int i = 0; i < kDraws; ++i) {
            counts[values[i] - 1] += 1;
            if (i % 2 == 1) pairs[(values[i - 1] - 1) * n + values[i] - 1] += 1;
            correlation.Add(values[i]);
            runs.Add(values[i]);
        }
        for (const TestResult& test :
             {ChiSquareTest("uniformity", counts, std::vector<double>(n, 1.0 / n)),
              ChiSquareTest("consecutive pairs", pairs, std::vector<double>(n * n, 1.0 / (n * n))),
              runs.Result("runs"), correlation.Result("serial correlation")})
            EXPECT_GE(test.pValue, kLevel) << test.name << ": " << test.statistic;
    }
}

}  // namespace
}  // namespace quibo
