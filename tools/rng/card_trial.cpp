/*
 * Runs the card trial. Hands are dealt and drawn through the engine on a platform that records
 * every fraction each fill consumes. TrialCounts reads each fill twice: once by replaying those
 * fractions through the engine's own draw functions, which recovers the raw lot and card sequence,
 * and once by reading the resulting GameState. Results turns the accumulated counts into seventeen
 * TestResults in a fixed order, and the table and JSON writers judge them against kTrialLevel.
 * DealtClassChances supplies the exact expected class distribution in GMP rationals, so only the
 * final conversion to double rounds.
 */
#include "tools/rng/card_trial.h"

#include <gmpxx.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <numeric>
#include <sstream>

#include "core/cards.h"
#include "core/evaluator.h"
#include "core/hand_class.h"
#include "tools/rng/machine_draws.h"
#include "trainer/subsets.h"

namespace quibo {
namespace {

// Cards are 1..52 in the state, hence every -1 when a card indexes a count.
constexpr int kDeck = 52;
// Lots run 1..kLots and a position holds a joker when its lot equals kJokerLot, so under uniform
// lots each position is a joker with chance 1/kLots.
constexpr int kLots = 39;

// Shared by the exact enumeration and the dealt-hand counts, so both sides of the class test
// classify hands the same way.
int DealtClass(const HandCards& cards) {
    return EvaluateCards(cards).handClass;
}

// The statistics of the whole run, fed hand by hand.
struct TrialCounts {
    // Sized to kDeck per position in the constructor, indexed by card - 1.
    std::array<std::vector<std::uint64_t>, 5> cards;  // by position, regular cards of the deals
    std::array<std::vector<std::uint64_t>, 5> lots;   // by position, the deals' joker lots
    // One cell per hand class, indexed by handClass.
    std::vector<std::uint64_t> classes = std::vector<std::uint64_t>(kHandClassCount);
    SerialCorrelation cardCorrelation, lotCorrelation;
    // Midpoints: 26.5 for cards 1..52, so every card falls strictly above or below; 20 for lots
    // 1..39, so lot 20 is dropped and the rest split 19 and 19.
    RunsAboveBelow cardRuns{(kDeck + 1) / 2.0}, lotRuns{(kLots + 1) / 2.0};
    // Fed once per position per deal, so gaps are measured in positions across consecutive deals.
    GapCounter jokerGaps;
    CouponCollector coupons{kDeck};
    std::ostringstream noEvents;
    // Declared after noEvents, so the stream it writes to is constructed first and destroyed last.
    ScriptedPlatform replay{noEvents};

    TrialCounts() {
        for (int p = 0; p < 5; ++p) {
            cards[p].resize(kDeck);
            lots[p].resize(kLots);
        }
    }

    // Every fraction one fill drew: the lots of the positions it did not
    // keep come first, then the card candidates, rejected ones too. Each is
    // read back through the engine's own draw.
    void AddDraws(const std::vector<double>& fractions, int lotsDrawn) {
        // Replacing the previous contents means no fraction is ever read back twice.
        replay.fractions.assign(fractions.begin(), fractions.end());
        // The lots must be read first because the fill drew them first; reading in another order
        // would pair every later fraction with the wrong draw.
        for (int i = 0; i < lotsDrawn; ++i) {
            const int lot = DrawJokerLot(replay);
            lotCorrelation.Add(lot);
            lotRuns.Add(lot);
        }
        // The loop ends when the recording is exhausted, so the number of card draws per fill is
        // not fixed.
        while (!replay.fractions.empty()) {
            const int card = DrawCardIndex(replay);
            cardCorrelation.Add(card);
            cardRuns.Add(card);
            // The coupon collector expects kinds 0..51.
            coupons.Add(card - 1);
        }
    }

    // Reads the dealt state, not the draws: a lot is counted at every position, a card only where
    // the lot is not the joker lot, so a position's card counts total the deals without a joker
    // there.
    void AddDeal(const GameState& s) {
        for (int p = 1; p <= 5; ++p) {
            const bool joker = JokerLot(s, p) == kJokerLot;
            ++lots[p - 1][JokerLot(s, p) - 1];
            if (!joker) ++cards[p - 1][Card(s, p) - 1];
            jokerGaps.Add(joker);
        }
        ++classes[DealtClass(HandCardsOf(s))];
    }
};

// Passes the source's draws on and keeps the fractions of the fill in hand.
class RecordingPlatform : public Platform {
public:
    // The source is held by reference and must outlive this wrapper.
    explicit RecordingPlatform(Platform& source) : source_(source) {}
    std::vector<double> fractions;

    double SecondsSinceMidnight() override { return source_.SecondsSinceMidnight(); }
    // Re-seeds are forwarded but add no entry, because they yield no fraction.
    void ReseedFromTimeOfDay() override { source_.ReseedFromTimeOfDay(); }
    // Each fraction is stored as it is returned, so the vector ends in the order the fill consumed
    // them; callers clear it between fills.
    double NextFraction() override { return fractions.emplace_back(source_.NextFraction()); }
    int ShowMessage(std::string_view text, std::string_view title,
                    MessageButtons buttons) override {
        return source_.ShowMessage(text, title, buttons);
    }
    void EndProgram() override { source_.EndProgram(); }

private:
    Platform& source_;
};

// The number of positions the draw refills, and so the lots it draws: 3 when positions 1 and 4 are
// held.
int Unkept(HoldMarks holds) {
    int unkept = 0;
    for (int p = 1; p <= 5; ++p)
        unkept += Marked(holds, p) ? 0 : 1;
    return unkept;
}

// The classes' cells ordered from the rarest, so that the rare ones pool together.
TestResult ClassTest(const std::vector<std::uint64_t>& counts) {
    // Static, so the exhaustive enumeration runs once per process.
    static const std::vector<double> chances = DealtClassChances();
    std::vector<int> order(chances.size());
    std::iota(order.begin(), order.end(), 0);
    // Ascending chance puts the rarest classes next to each other, since ChiSquareTest only pools
    // adjacent cells until their expected count reaches 5.
    std::sort(order.begin(), order.end(), [&](int a, int b) { return chances[a] < chances[b]; });
    std::vector<std::uint64_t> orderedCounts;
    std::vector<double> orderedChances;
    for (int c : order) {
        orderedCounts.push_back(counts[c]);
        orderedChances.push_back(chances[c]);
    }
    return ChiSquareTest("deals: hand classes (poker test)", orderedCounts, orderedChances);
}

// The push order here is the order of the report's rows and of the JSON tests array.
std::vector<TestResult> Results(const TrialCounts& t) {
    std::vector<TestResult> tests;
    for (int p = 1; p <= 5; ++p)
        tests.push_back(ChiSquareTest("deals: card at position " + std::to_string(p),
                                      t.cards[p - 1], std::vector<double>(kDeck, 1.0 / kDeck)));
    for (int p = 1; p <= 5; ++p)
        tests.push_back(ChiSquareTest("deals: joker lot at position " + std::to_string(p),
                                      t.lots[p - 1], std::vector<double>(kLots, 1.0 / kLots)));
    tests.push_back(t.cardCorrelation.Result("draws: serial correlation of cards"));
    tests.push_back(t.lotCorrelation.Result("draws: serial correlation of joker lots"));
    tests.push_back(t.cardRuns.Result("draws: runs above and below, cards"));
    tests.push_back(t.lotRuns.Result("draws: runs above and below, joker lots"));
    tests.push_back(ClassTest(t.classes));
    // The same uniform-lot chance 1/kLots the lot tests assume.
    tests.push_back(t.jokerGaps.Result("deals: gaps between jokers", 1.0 / kLots));
    tests.push_back(t.coupons.Result("draws: coupon collector of cards"));
    return tests;
}

}  // namespace

std::vector<double> DealtClassChances() {
    std::vector<mpq_class> chances(kHandClassCount);
    // Sums, over every joker count j, P(exactly j jokers) times the class shares among (5 -
    // j)-card sets; the six weights are binomial terms and sum to 1.
    for (int jokers = 0; jokers <= 5; ++jokers) {
        std::vector<std::uint64_t> hands(kHandClassCount);
        // Visits each (5 - j)-subset of the deck once, all equally likely; with j = 5 the only
        // subset is the empty one.
        ForEachSubset(kDeck, 5 - jokers, [&](const CardSet& regular) {
            HandCards cards{};  // the jokers in the last places: the class does not see places
            // Subset cards are 0-based and state cards 1-based; the entries left unset stay 0.
            for (int i = 0; i < regular.size; ++i)
                cards[i] = regular.cards[i] + 1;
            ++hands[DealtClass(cards)];
        });
        // C(5, j) places for the jokers, each a joker with chance 1/39.
        mpz_class plain, all;
        // Example: j = 2 gives C(5,2) * 38^3 / 39^5, that is three non-joker lots and two joker
        // lots among the 39^5 equally likely lot patterns.
        mpz_ui_pow_ui(plain.get_mpz_t(), kLots - 1, 5 - jokers);
        mpz_ui_pow_ui(all.get_mpz_t(), kLots, 5);
        const mpq_class jokersChance(kChoose(5, jokers) * plain, all);
        for (int c = 0; c < kHandClassCount; ++c)
            chances[c] += jokersChance * mpq_class(mpz_class(hands[c]), mpz_class(kChoose(kDeck, 5 - jokers)));
    }
    std::vector<double> decimals;
    for (mpq_class& chance : chances) {
        chance.canonicalize();
        decimals.push_back(chance.get_d());
    }
    return decimals;
}

// One GameState carries over from hand to hand, so each deal is filled after the previous draw's
// hand, as the game plays them.
std::vector<TestResult> RunCardTrialOn(Platform& source, std::uint64_t deals,
                                       const std::function<void(std::uint64_t)>& progress) {
    TrialCounts counts;
    RecordingPlatform platform(source);
    GameState s;
    for (std::uint64_t hand = 0; hand < deals; ++hand) {
        // Cleared before each fill so AddDraws sees that fill's fractions only.
        platform.fractions.clear();
        DealHand(s, platform);
        // A deal holds nothing, so all 5 positions draw a lot.
        counts.AddDraws(platform.fractions, 5);
        counts.AddDeal(s);
        platform.fractions.clear();
        // RotatingHolds cycles through all 32 hold patterns, independent of the cards.
        const HoldMarks holds = RotatingHolds(hand);
        DrawHand(s, platform, holds);
        counts.AddDraws(platform.fractions, Unkept(holds));
        // Passes the zero-based hand index, so it first fires after hand 0 and then every 65536
        // hands.
        if (progress && hand % 65536 == 0) progress(hand);
    }
    return Results(counts);
}

std::vector<TestResult> RunCardTrial(const CardTrialOptions& options,
                                     const std::function<void(std::uint64_t)>& progress) {
    // Without a seed, every re-seed reads the real sources; with one, the whole trial repeats
    // exactly.
    DrawingPlatform platform(options.seed);
    return RunCardTrialOn(platform, options.deals, progress);
}

namespace {
// A test that could not be computed keeps p-value 1 and so counts as passed.
bool Passed(const TestResult& test) {
    return test.pValue >= kTrialLevel;
}
std::size_t PassedCount(const std::vector<TestResult>& tests) {
    return static_cast<std::size_t>(std::count_if(tests.begin(), tests.end(), Passed));
}
std::string SeedWords(const CardTrialOptions& options) {
    return options.seed ? "seed " + std::to_string(*options.seed) : "the clocks and getrandom";
}
}  // namespace

std::string CardTrialTable(const CardTrialOptions& options, const std::vector<TestResult>& tests,
                           double seconds) {
    std::string out = "card trial: " + std::to_string(options.deals) + " deals and draws, " +
                      SeedWords(options) + ", each test at 1%\n";
    char line[160];
    std::snprintf(line, sizeof line, "%-42s %12s %10s %5s %10s %s\n", "test", "sample",
                  "statistic", "df", "p-value", "at 1%");
    out += line;
    for (const TestResult& t : tests) {
        // The correlation and runs tests report a z-score with 0 degrees of freedom, shown as z.
        const std::string df = t.degreesOfFreedom ? std::to_string(t.degreesOfFreedom) : "z";
        std::snprintf(line, sizeof line, "%-42s %12llu %10.4f %5s %10.6f %s\n", t.name.c_str(),
                      static_cast<unsigned long long>(t.sample), t.statistic, df.c_str(),
                      t.pValue, Passed(t) ? "pass" : "FAIL");
        out += line;
    }
    std::snprintf(line, sizeof line, "%zu tests: %zu pass, %zu fail at 1%%; %.1f s\n",
                  tests.size(), PassedCount(tests), tests.size() - PassedCount(tests), seconds);
    return out + line;
}

nlohmann::ordered_json CardTrialJson(const CardTrialOptions& options,
                                     const std::vector<TestResult>& tests, double seconds) {
    // ordered_json keeps insertion order, so fields appear in the order written here.
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const TestResult& t : tests)
        rows.push_back({{"name", t.name},
                        {"sample", t.sample},
                        {"statistic", t.statistic},
                        {"degreesOfFreedom",
                         t.degreesOfFreedom ? nlohmann::ordered_json(t.degreesOfFreedom) : nullptr},
                        {"pValue", t.pValue},
                        {"passed", Passed(t)}});
    return {{"deals", options.deals},
            {"seed", options.seed ? nlohmann::ordered_json(*options.seed) : nullptr},
            {"level", kTrialLevel},
            {"tests", rows},
            {"passed", PassedCount(tests)},
            {"failed", tests.size() - PassedCount(tests)},
            {"seconds", seconds}};
}

}  // namespace quibo
