// The exact return of the machine's holds against ten million hands played
// through the real engine, each dealt afresh: the simulator must land within
// its 99.9% confidence interval. Slow: `./scripts/test --skip-slow` leaves it out.
#include <gtest/gtest.h>

#include <thread>

#include "tools/analyze/analyze.h"
#include "tools/simulate.h"

namespace quibo {
namespace {

TEST(AnalyzeAgainstSimulate, TheMachinesHoldsWithoutTheDoubleUp) {
    int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    analyze::AnalyzeOptions exact;
    exact.threads = threads;
    double expected = analyze::Analyze(exact).returnToPlayer.get_d();

    SimulateOptions played;
    played.hands = 10'000'000;
    played.seed = 2026;
    played.threads = threads;
    // The exact analysis deals every hand from the full deck; the machine
    // keeps the last hand's cards out of the next deal (see SimulateOptions).
    played.freshDeals = true;
    SimulateReport report = Summarise(Simulate(played));
    double halfWidth999 = report.confidenceHalfWidth / 1.96 * 3.29;
    EXPECT_NEAR(report.returnToPlayer, expected, halfWidth999);
    RecordProperty("exact", std::to_string(expected));
    RecordProperty("simulated", std::to_string(report.returnToPlayer));
}

}  // namespace
}  // namespace quibo
