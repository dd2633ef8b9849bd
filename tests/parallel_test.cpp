// Work split over threads: every part runs, and a failure comes back.
#include "tools/parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

namespace quibo {
namespace {

TEST(RunInParallel, RunsEveryPartAndPollsUntilDone) {
    std::atomic<int> parts{0}, polls{0};
    RunInParallel(
        3, [&](int t) { parts += 1 << t; }, [&] { ++polls; });
    EXPECT_EQ(parts, 0b111);
    EXPECT_GE(polls, 1);
}

TEST(RunInParallel, AFailureIsRethrownOnceAllHaveStopped) {
    std::atomic<int> finished{0};
    auto work = [&](int t) {
        if (t == 1) throw std::runtime_error("part 1 failed");
        ++finished;
    };
    EXPECT_THROW(RunInParallel(3, work), std::runtime_error);
    EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace quibo
