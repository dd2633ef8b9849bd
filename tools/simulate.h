// quibo-cli simulate: many hands played headless through the real key handler
// and tick, with a fixed policy, and what the machine paid for them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/hand_class.h"
#include "tools/command.h"
#include "tools/hand_player.h"

namespace quibo {

// The most hands one run plays, at tens of thousands of hands a second a
// core weeks of running: beyond it is a typing slip, not a question. The
// memory a run needs does not grow with the hands.
inline constexpr std::uint64_t kMostSimulatedHands = 1'000'000'000'000;

struct SimulateOptions {
    std::uint64_t hands = 100000;  // 1 to kMostSimulatedHands
    std::uint64_t seed = 1;
    int stake = 1;
    HoldPolicy hold = HoldPolicy::Suggested;
    DoubleUpPolicy doubleUp = DoubleUpPolicy::Never;
    int doubleUpKey = 3;  // 1 half, 3 the whole win, 5 twice the win
    int threads = 1;
    // Deal every hand as the first of a run, with no previous hand for the
    // deal to keep out. The machine keeps the last hand's cards out of the
    // next deal, which makes the cards dealt depend slightly on the holds of
    // the hand before; fresh deals are what the exact analysis assumes.
    bool freshDeals = false;
};

struct SimulateTotals {
    std::uint64_t hands = 0;
    long double staked = 0;
    long double paid = 0;
    long double paidSquares = 0;  // of each hand's payment, for the confidence interval
    std::array<std::uint64_t, kHandClassCount> classHits{};  // by hand class
    std::array<long double, kHandClassCount> classPaid{};    // pay-table wins by hand class
    long double bonusPaid = 0;
    long double nPoolPaid = 0;
    long double wPoolPaid = 0;
    std::uint64_t doubleUpsWon = 0;
    std::uint64_t doubleUpsLost = 0;

    void Add(const SimulateTotals& other);
};

// Hands are played in blocks, each block on a fresh machine seeded from the
// seed and its number, so the totals do not depend on the thread count.
// `progress` is told the hands done so far, from the calling thread.
SimulateTotals Simulate(const SimulateOptions& options,
                        const std::function<void(std::uint64_t)>& progress = {});

struct SimulateReport {
    double returnToPlayer;
    double confidenceHalfWidth;  // 95%
};
SimulateReport Summarise(const SimulateTotals& totals);

std::string SimulateTable(const SimulateOptions& options, const SimulateTotals& totals,
                          double seconds);
nlohmann::ordered_json SimulateJson(const SimulateOptions& options, const SimulateTotals& totals,
                                    double seconds);

// `simulate [options]`: plays with a progress bar on a terminal and prints the
// report, as a table or as JSON.
Command SimulateCommand(CLI::App& app);

}  // namespace quibo
