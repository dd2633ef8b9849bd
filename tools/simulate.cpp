/*
 * Plays the hands of the simulate command in blocks of kBlockHands. Each block runs on its own
 * Player, seeded from the run seed and the block number. Threads play the blocks in rounds, and
 * each round is merged in block order into one SimulateTotals. Summarise turns those totals into a
 * return to player and a 95% half width, and SimulateJson and SimulateTable print the same figures
 * as JSON or as text. SimulateCommand binds the options and returns a callable that plays with a
 * progress bar and prints one of the two reports.
 */
#include "tools/simulate.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/hand_class.h"
#include "tools/choice_option.h"
#include "tools/parallel.h"
#include "tools/progress.h"

namespace quibo {

namespace {

// The number of hands each block plays on a fresh machine. The block count is the hands divided by
// this, rounded up, so 25000 hands make three blocks of 10000, 10000 and 5000. Changing it changes
// which seed deals which hand, and so the totals that a seed gives.
constexpr std::uint64_t kBlockHands = 10000;
// Blocks are played in rounds of this many a thread and merged after each
// round: the totals waiting to be merged stay few however many hands are
// played, and a thread that finishes early seldom waits long for the others.
constexpr std::uint64_t kRoundBlocksPerThread = 64;
// The credit is kept in this band between hands, far from both endings.
constexpr Whole kCreditFloor = 100000;
constexpr Whole kCreditTop = 1000000;

// Gathers the five options that the play of a hand needs: stake, holds, double-up policy,
// double-up key and fresh deals.
PlayPolicy PolicyOf(const SimulateOptions& o) {
    return {o.stake, o.hold, o.doubleUp, o.doubleUpKey, o.freshDeals};
}

// Plays hands on one machine, its credit kept far from both endings.
class Player {
public:
    // The HandPlayer is seeded once here. Because each block builds a new Player, a block's hands
    // depend only on the block's seed.
    Player(const SimulateOptions& options, std::uint64_t seed) : player_(PolicyOf(options), seed) {}

    // Plays one hand and adds it to totals. The payment is the credit after the hand minus the
    // credit before it net of the stake. With 100000 before, a stake of 5 and 100003 after, paid
    // is 100003 - 99995 = 8, so table wins, bonus, pools and double-ups all land in one figure.
    void PlayHand(SimulateTotals& totals) {
        GameState& s = player_.State();
        // A credit that has left the band is reset to the floor before `before` is read. The reset
        // is therefore never counted as paid, and a long streak never reaches an ending.
        if (s.credit < kCreditFloor || s.credit > kCreditTop) s.credit = kCreditFloor;
        const Money before = s.credit;
        const HandOutcome hand = player_.PlayHand();
        // An ending would make the remaining hands meaningless, so it aborts the whole simulation.
        // The exception leaves the worker, which stops the other threads at their next block.
        if (hand.ended) throw std::runtime_error("the simulated game ended");
        totals.classHits[hand.handClass] += 1;
        totals.classPaid[hand.handClass] += hand.tableWin;
        totals.bonusPaid += hand.bonus;
        totals.nPoolPaid += hand.nPoolPaid;
        totals.wPoolPaid += hand.wPoolPaid;
        totals.doubleUpsWon += hand.doubleUpsWon;
        totals.doubleUpsLost += hand.doubleUpsLost;
        const long double paid = static_cast<long double>(s.credit) - (before - hand.staked);
        totals.hands += 1;
        totals.staked += hand.staked;
        totals.paid += paid;
        // Together with paid and hands, the sum of squares gives the variance of a hand's payment
        // in Summarise.
        totals.paidSquares += paid * paid;
    }

private:
    HandPlayer player_;
};

// Mixes the run seed with the block number through one SplitMix64 step. Each block's seed
// therefore depends only on these two numbers, never on which thread plays the block.
std::uint64_t BlockSeed(std::uint64_t seed, std::uint64_t block) {
    SplitMix64 mix{seed ^ (block * 0x9E3779B97F4A7C15ULL)};
    return mix.Next();
}

const char* PolicyName(HoldPolicy hold) {
    return hold == HoldPolicy::Suggested ? "suggested" : "none";
}
// The names match the --double-up choices. The empty string is reached only by a value outside the
// three enumerators.
const char* DoubleUpName(DoubleUpPolicy policy) {
    switch (policy) {
        case DoubleUpPolicy::Never:
            return "never";
        case DoubleUpPolicy::Small:
            return "small";
        case DoubleUpPolicy::Big:
            return "big";
    }
    return "";
}

}  // namespace

// Sums every field. Simulate calls it in block order, so the long double sums are added in the
// same order whatever the thread count.
void SimulateTotals::Add(const SimulateTotals& other) {
    hands += other.hands;
    staked += other.staked;
    paid += other.paid;
    paidSquares += other.paidSquares;
    for (std::size_t c = 0; c < classHits.size(); ++c) {
        classHits[c] += other.classHits[c];
        classPaid[c] += other.classPaid[c];
    }
    bonusPaid += other.bonusPaid;
    nPoolPaid += other.nPoolPaid;
    wPoolPaid += other.wPoolPaid;
    doubleUpsWon += other.doubleUpsWon;
    doubleUpsLost += other.doubleUpsLost;
}

// Each round has at most 64 blocks a thread. Every round clears the slots, lets the threads take
// block indices from a shared counter, then merges the slots. With 1 thread and 25 blocks, one
// round of 25 plays everything. With 4 threads and 1000 blocks there are 256 slots and four
// rounds, and the last round plays 232 blocks.
SimulateTotals Simulate(const SimulateOptions& options,
                        const std::function<void(std::uint64_t)>& progress) {
    const std::uint64_t blocks =
        options.hands / kBlockHands + (options.hands % kBlockHands == 0 ? 0 : 1);
    std::vector<SimulateTotals> round(
        std::min<std::uint64_t>(blocks, kRoundBlocksPerThread * options.threads));
    std::atomic<std::uint64_t> handsDone{0};
    SimulateTotals totals;
    // first steps by the slot count, so the last round may use only `count` slots. The unused
    // slots stay cleared and are never merged.
    for (std::uint64_t first = 0; first < blocks; first += round.size()) {
        std::size_t count = std::min<std::uint64_t>(round.size(), blocks - first);
        std::fill(round.begin(), round.end(), SimulateTotals{});
        std::atomic<std::size_t> next{0};
        auto work = [&](int) {
            try {
                // Each index is handed out once, so no block is played twice. A thread that draws
                // an index at or past count leaves the loop.
                for (std::size_t i; (i = next++) < count;) {
                    std::uint64_t block = first + i;
                    Player player(options, BlockSeed(options.seed, block));
                    // The last block plays what remains: for 25000 hands, block 2 plays 25000 -
                    // 20000 = 5000 hands.
                    std::uint64_t hands =
                        std::min(kBlockHands, options.hands - block * kBlockHands);
                    // Counted apart and stored once: neighbouring blocks,
                    // played on other threads, would share cache lines.
                    SimulateTotals blockTotals;
                    for (std::uint64_t h = 0; h < hands; ++h)
                        player.PlayHand(blockTotals);
                    round[i] = blockTotals;
                    // Added only when a block is complete, so progress moves in whole blocks.
                    handsDone += hands;
                }
            } catch (...) {
                next = count;  // the other threads stop at their next block
                throw;
            }
        };
        // The callable in the last argument passes progress the hands of the blocks finished so
        // far, read from handsDone.
        RunInParallel(options.threads, work, [&] {
            if (progress) progress(handsDone);
        });
        // Merged in block order: the same seed gives the same totals on any thread count.
        for (std::size_t i = 0; i < count; ++i)
            totals.Add(round[i]);
    }
    return totals;
}

// The return to player is the total paid over the total staked. The half width is 1.96 standard
// errors of the mean payment a hand, divided by the mean stake a hand to put it on the same scale.
// With a standard deviation of 4 over 10000 hands and a stake of 1, that is 1.96 * 0.04 = 0.0784.
// With no hands or nothing staked, both figures are 0.
SimulateReport Summarise(const SimulateTotals& t) {
    if (t.hands == 0 || t.staked == 0) return {0, 0};
    long double stakePerHand = t.staked / t.hands;
    long double meanPaid = t.paid / t.hands;
    long double variance = t.paidSquares / t.hands - meanPaid * meanPaid;
    // Rounding can leave the variance just below zero, so it is clamped to keep the square root
    // real.
    long double standardError = std::sqrt(std::max<long double>(variance, 0) / t.hands);
    return {static_cast<double>(t.paid / t.staked),
            static_cast<double>(1.96L * standardError / stakePerHand)};
}

nlohmann::ordered_json SimulateJson(const SimulateOptions& options, const SimulateTotals& t,
                                    double seconds) {
    SimulateReport report = Summarise(t);
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    // Rows start at class 1, so class 0 gets no row; its hands still count in hands and paid.
    for (int c = 1; c < kHandClassCount; ++c)
        rows.push_back({{"class", c},
                        {"name", ClassName(c)},
                        {"hits", t.classHits[c]},
                        {"frequency", t.hands ? double(t.classHits[c]) / t.hands : 0.0},
                        {"return", t.staked > 0 ? double(t.classPaid[c] / t.staked) : 0.0}});
    nlohmann::ordered_json json = {{"hands", t.hands},
                                   {"seed", options.seed},
                                   {"stake", options.stake},
                                   {"policy", PolicyName(options.hold)},
                                   {"doubleUp", DoubleUpName(options.doubleUp)},
                                   {"doubleUpKey", options.doubleUpKey},
                                   {"freshDeals", options.freshDeals},
                                   {"staked", double(t.staked)},
                                   {"paid", double(t.paid)},
                                   {"returnToPlayer", report.returnToPlayer},
                                   {"confidence95",
                                    {report.returnToPlayer - report.confidenceHalfWidth,
                                     report.returnToPlayer + report.confidenceHalfWidth}},
                                   {"rows", rows},
                                   {"bonusPaid", double(t.bonusPaid)},
                                   {"nPoolPaid", double(t.nPoolPaid)},
                                   {"wPoolPaid", double(t.wPoolPaid)},
                                   {"doubleUpsWon", t.doubleUpsWon},
                                   {"doubleUpsLost", t.doubleUpsLost},
                                   {"seconds", seconds},
                                   {"handsPerSecond", seconds > 0 ? t.hands / seconds : 0.0}};
    if (options.doubleUp == DoubleUpPolicy::Never) json.erase("doubleUpKey");  // never pressed
    return json;
}

// Each piece is formatted into a 160-character buffer and then appended to out. The figures are
// the same as the JSON's.
std::string SimulateTable(const SimulateOptions& options, const SimulateTotals& t, double seconds) {
    SimulateReport report = Summarise(t);
    std::string out;
    char line[160];
    auto add = [&](const char* format, auto... values) {
        std::snprintf(line, sizeof line, format, values...);
        out += line;
    };
    add("hands %llu, stake %d, holds %s, double-up %s", static_cast<unsigned long long>(t.hands),
        options.stake, PolicyName(options.hold), DoubleUpName(options.doubleUp));
    // As in the JSON, the key is shown only when double-ups are played.
    if (options.doubleUp != DoubleUpPolicy::Never) add(" (key %d)", options.doubleUpKey);
    add(", seed %llu\n", static_cast<unsigned long long>(options.seed));
    add("return to player  %.6f  (95%% confidence %.6f .. %.6f)\n", report.returnToPlayer,
        report.returnToPlayer - report.confidenceHalfWidth,
        report.returnToPlayer + report.confidenceHalfWidth);
    add("%-16s %14s %12s %10s\n", "row", "hits", "frequency", "return");
    for (int c = 1; c < kHandClassCount; ++c)
        add("%-16s %14llu %12.8f %10.6f\n", ClassName(c),
            static_cast<unsigned long long>(t.classHits[c]),
            t.hands ? double(t.classHits[c]) / t.hands : 0.0,
            t.staked > 0 ? double(t.classPaid[c] / t.staked) : 0.0);
    add("bonus paid %.0f   N pool paid %.0f   W pool paid %.0f\n", double(t.bonusPaid),
        double(t.nPoolPaid), double(t.wPoolPaid));
    add("double-ups won %llu, lost %llu\n", static_cast<unsigned long long>(t.doubleUpsWon),
        static_cast<unsigned long long>(t.doubleUpsLost));
    add("%.0f hands per second\n", seconds > 0 ? t.hands / seconds : 0.0);
    return out;
}

namespace {

// The hands-per-second figure uses the seconds value that RunWithProgress leaves in `seconds`. The
// report is printed once, and the result is always 0.
int RunSimulate(const SimulateOptions& options, bool json) {
    double seconds = 0;
    const SimulateTotals totals = RunWithProgress(
        options.hands, seconds, [&](const auto& progress) { return Simulate(options, progress); });
    if (json)
        std::cout << SimulateJson(options, totals, seconds).dump(2) << '\n';
    else
        std::cout << SimulateTable(options, totals, seconds);
    return 0;
}

}  // namespace

// The options live in a shared_ptr, so the bindings made here and the returned callable still
// reach the same storage after this function returns. Threads default to all cores before parsing,
// so --threads only overrides that default.
Command SimulateCommand(CLI::App& app) {
    struct Settings {
        SimulateOptions options;
        bool json = false;
    };
    auto settings = std::make_shared<Settings>();
    SimulateOptions& o = settings->options;
    o.threads = AllCores();
    CLI::App* command =
        app.add_subcommand("simulate", "Play many hands headless and report the return");
    command->add_option("--hands", o.hands, "Hands to play")
        ->check(CLI::Range(std::uint64_t{1}, kMostSimulatedHands));
    command->add_option("--seed", o.seed, "Seed of the random source (same seed, same result)");
    command->add_option("--stake", o.stake, "Units staked a hand")
        ->check(CLI::Range(1, kStakeLimit));
    AddChoice(command, "--policy", o.hold,
              {{"suggested", HoldPolicy::Suggested}, {"none", HoldPolicy::None}},
              "Holds: the machine's suggestion, or none");
    AddChoice(command, "--double-up", o.doubleUp,
              {{"never", DoubleUpPolicy::Never},
               {"small", DoubleUpPolicy::Small},
               {"big", DoubleUpPolicy::Big}},
              "Gamble every win once: never, small or big");
    // Accepts only the three keys named in the help.
    command->add_option("--double-up-key", o.doubleUpKey, "Risk half (1), all (3) or twice (5)")
        ->check(CLI::IsMember({1, 3, 5}));
    command->add_option("--threads", o.threads, "Engines running side by side")
        ->check(CLI::Range(1, 256));
    command->add_flag("--fresh-deals", o.freshDeals,
                      "Deal every hand as the first of a run (what analyze assumes)");
    command->add_flag("--json", settings->json, "Print the report as JSON");
    return {command, [settings] { return RunSimulate(settings->options, settings->json); }};
}

}  // namespace quibo
