// Whole runs: the same seed gives the same runs on any thread count, the
// chain over the money agrees with the runs and with a ruin counted by hand,
// and the paths are read on one grid of hands.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "core/hand_class.h"
#include "tools/sessions/credit_chain.h"
#include "tools/sessions/sessions.h"
#include "tools/sessions/sessions_report.h"

namespace quibo {
namespace {

SessionsOptions SmallStart() {
    SessionsOptions options;
    options.start = 10;
    options.policy.stake = 5;
    options.sessions = 1000;
    options.seed = 11;
    // Broke comes early or never: from the money 300 hands bring, the chance
    // of still going broke is below e^-14.
    options.mostHands = 300;
    return options;
}

TEST(Sessions, TheSameSeedPlaysTheSameRunsOnAnyThreadCount) {
    SessionsOptions options = SmallStart();
    options.sessions = 60;
    options.policy.doubleUp = DoubleUpPolicy::Big;
    options.policy.doubleUpKey = 5;
    options.threads = 1;
    nlohmann::ordered_json one = SessionsJson(options, PlaySessions(options), {}, 0);
    options.threads = 2;
    nlohmann::ordered_json two = SessionsJson(options, PlaySessions(options), {}, 0);
    EXPECT_EQ(one, two);
    EXPECT_GT(one["endings"]["broke"]["runs"].get<int>(), 0);
}

std::array<double, kHandClassCount> ClassChances(
    std::initializer_list<std::pair<int, double>> given) {
    std::array<double, kHandClassCount> chances{};
    for (auto [handClass, chance] : given)
        chances[handClass] = chance;
    return chances;
}

TEST(CreditChain, CountsTheRuinOfATwoWayGameAsByHand) {
    // Two pairs pay twice the stake: one unit up at 3/5, one down at 2/5; from
    // k units broke comes with chance (2/3)^k.
    const auto chances = ClassChances({{kTwoPairs, 0.6}, {kNoWin, 0.4}});
    PlayPolicy policy;
    for (Money start : {1, 5, 20}) {
        const ChainEndings chain = ChainFrom(start, policy, chances);
        EXPECT_NEAR(chain.broke, std::pow(2.0 / 3.0, static_cast<double>(start)), 1e-12) << start;
        EXPECT_NEAR(chain.handReturn, 1.2, 1e-12);
    }
}

TEST(CreditChain, AgreesWithTheRunsFromASmallStart) {
    const SessionsOptions options = SmallStart();
    // The machine's holds' class chances for fresh deals, as analyze prints them.
    const auto chances = ClassChances({{kNoWin, 0.36583593307744894},
                                       {kSevensOrBetter, 0.3089646462266468},
                                       {kTwoPairs, 0.10364018483085416},
                                       {kThreeOfAKind, 0.14218524403624339},
                                       {kStraight, 0.034264502757},
                                       {kFlush, 0.014212510358},
                                       {kFullHouse, 0.015192454425},
                                       {kFourOfAKind, 0.013884473751},
                                       {kStraightFlush, 0.000681958874},
                                       {kFiveOfAKind, 0.000383376565},
                                       {kFourJokers, 0.000010930163},
                                       {kFiveJokers, 0.000000154891},
                                       {kEightsFull, 0.000743630046}});
    const ChainEndings chain = ChainFrom(options.start, options.policy, chances);
    std::uint64_t broke = 0;
    for (const RunRecord& run : PlaySessions(options))
        broke += run.ending == Ending::Broke;
    const Interval runs = ChanceOf(broke, options.sessions);
    EXPECT_GE(chain.broke, runs.low);
    EXPECT_LE(chain.broke, runs.high);
}

// A run that played one hand for each money after the first.
RunRecord RecordOf(const std::vector<Money>& money, Ending ending) {
    RunRecord run;
    run.ending = ending;
    run.hands = money.size() - 1;
    for (std::uint64_t hand = 0; hand < money.size(); ++hand)
        run.path.Add(hand, money[hand]);
    run.last = money.back();
    return run;
}

TEST(SessionPaths, AreReadOnOneGridAndARunThatEndedKeepsItsLastMoney) {
    std::vector<Money> rising(300);
    for (std::size_t i = 0; i < rising.size(); ++i)
        rising[i] = static_cast<Money>(100 + i);
    const std::vector<RunRecord> runs = {RecordOf(rising, Ending::Ceiling),
                                         RecordOf({100, 90, 50, 0}, Ending::Broke)};
    // 300 points halve the long run's detail once.
    ASSERT_EQ(runs[0].path.stride, 2u);
    const nlohmann::ordered_json paths = PathsJson(runs);
    EXPECT_EQ(paths["hands"][1], 2);
    EXPECT_EQ(paths["hands"].back(), 300);
    EXPECT_EQ(paths["samples"][0][1], 102);
    EXPECT_EQ(paths["samples"][1][1], 50);                 // hand 2
    EXPECT_EQ(paths["samples"][1][5], 0);                  // hand 10: broke since hand 3
    EXPECT_EQ(paths["samples"][0].back(), rising.back());  // hand 300: it ended at 299
    const auto& median = paths["quantiles"][2];
    EXPECT_EQ(median["quantile"], 0.5);
    EXPECT_EQ(median["credit"].size(), paths["hands"].size());
}

TEST(SessionsCommand, RefusesBadOptions) {
    const std::string cli = QUIBO_CLI;
    for (const char* args : {"--start 0", "--stake 151", "--double-up sometimes",
                             "--double-up-key 2", "--sessions 0", "--plot paths.pdf"}) {
        const int status = std::system((cli + " sessions " + args + " > /dev/null 2>&1").c_str());
        EXPECT_EQ(WEXITSTATUS(status), 2) << args;
    }
}

}  // namespace
}  // namespace quibo
