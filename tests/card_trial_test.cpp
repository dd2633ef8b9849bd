// The card trial against sources with known faults: each must fail the
// tests made to see its fault, and the machine's own source must pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "core/hand_class.h"
#include "random/random_source.h"
#include "tools/rng/card_trial.h"
#include "tools/rng/machine_draws.h"

namespace quibo {
namespace {

using Bend = std::function<double(SplitMix64&)>;

// SplitMix64's fractions passed through a fault.
class FaultySource : public Platform {
public:
    // Each call hands the fault its own SplitMix64, seeded 7, so a bend may draw one raw output or
    // several; the other Platform calls do nothing, report time zero and answer every message with
    // 0.
    explicit FaultySource(Bend bend) : bend_(std::move(bend)) {}
    double SecondsSinceMidnight() override { return 0; }
    void ReseedFromTimeOfDay() override {}
    double NextFraction() override { return bend_(rng_); }
    int ShowMessage(std::string_view, std::string_view, MessageButtons) override { return 0; }
    void EndProgram() override {}

private:
    Bend bend_;
    SplitMix64 rng_{7};
};

// The unbent fraction of one raw output, which each bend starts from.
double Sound(SplitMix64& rng) {
    return FractionOf(rng.Next());
}

// Runs the whole trial on the source for the given number of deals and keeps the names of the
// tests whose p-value falls below kTrialLevel, so cases can be checked against test names.
std::set<std::string> Failed(Platform& source, std::uint64_t deals) {
    std::set<std::string> failed;
    for (const TestResult& test : RunCardTrialOn(source, deals))
        if (test.pValue < kTrialLevel) failed.insert(test.name);
    return failed;
}

struct FaultCase {
    const char* fault;
    Bend bend;
    std::set<std::string> mustFail;
};

TEST(CardTrial, EachFaultFailsTheTestsMadeToSeeIt) {
    // Worked numbers: cycling gives 0.5/52, 1.5/52, … 51.5/52 and wraps, the middle of each card's
    // band in turn; doubling draws fresh on odd calls and repeats on even ones; the joker fault
    // moves [0.5, 0.5 + 1/39) to [3/39, 4/39); the king fault lowers fractions of 51/52 and above
    // by 1/52 unless a second raw output is a multiple of 10.
    const FaultCase cases[] = {
        {"stuck cycling through the deck",
         [k = 0](SplitMix64&) mutable { return (k++ % 52 + 0.5) / 52; },
         {"draws: serial correlation of cards", "draws: coupon collector of cards",
          "deals: card at position 1"}},
        {"every output twice",
         [held = 0.0, again = false](SplitMix64& rng) mutable {
             again = !again;
             if (again) held = Sound(rng);
             return held;
         },
         {"draws: serial correlation of joker lots", "draws: runs above and below, joker lots"}},
        {"jokers twice as likely: a band of fractions folded onto the joker's",
         [](SplitMix64& rng) {
             const double u = Sound(rng);
             return u >= 0.5 && u < 0.5 + 1.0 / 39 ? u - 0.5 + 3.0 / 39 : u;
         },
         {"deals: joker lot at position 1", "deals: hand classes (poker test)",
          "deals: gaps between jokers", "deals: card at position 1"}},
        {"the king of hearts nine times in ten turned into the queen",
         [](SplitMix64& rng) {
             const double u = Sound(rng);
             return u >= 51.0 / 52 && rng.Next() % 10 != 0 ? u - 1.0 / 52 : u;
         },
         {"draws: coupon collector of cards", "deals: card at position 5"}},
    };
    // Only the listed tests are required to fail for each fault; any other test may pass or fail.
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.fault);
        FaultySource source(c.bend);
        const std::set<std::string> failed = Failed(source, 20000);
        for (const std::string& test : c.mustFail)
            EXPECT_TRUE(failed.count(test)) << test << " passed";
    }
}

// The five-card chances must sum to 1; five jokers is 1 of 39^5 and four jokers 5 × 38 of 39^5.
TEST(CardTrial, DealtClassChancesAddUpAndCountTheJokers) {
    const std::vector<double> chances = DealtClassChances();
    double total = 0;
    for (double chance : chances)
        total += chance;
    EXPECT_NEAR(total, 1, 1e-12);
    const double all = std::pow(39.0, 5);
    EXPECT_NEAR(chances[kFiveJokers], 1 / all, 1e-20);
    EXPECT_NEAR(chances[kFourJokers], 5 * 38 / all, 1e-18) << "four jokers, whatever the fifth card";
    // No joker and a flush of a straight: 40 of the C(52, 5) hands.
    EXPECT_GT(chances[kStraightFlush], std::pow(38 / 39.0, 5) * 40 / 2598960);
}

// The machine's own source, seeded 3, must fail none of the tests at 20000 deals; on failure the
// set printed names the tests that did.
TEST(CardTrial, TheMachinesSourcePassesEveryTest) {
    DrawingPlatform source(3);
    EXPECT_EQ(Failed(source, 20000), std::set<std::string>{});
}

}  // namespace
}  // namespace quibo
