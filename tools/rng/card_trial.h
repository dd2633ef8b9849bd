// quibo-cli rng --cards: the cards the machine deals, tested at 1% against
// the chances its rules give them. Hands are dealt and drawn by the engine's
// FillHand, re-seeded before each as the window does, the last hand's cards
// kept out of the next deal and every position's joker lot drawn.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/platform.h"
#include "tools/rng/statistics.h"

namespace quibo {

inline constexpr double kTrialLevel = 0.01;

struct CardTrialOptions {
    std::uint64_t deals = 100000;
    std::optional<std::uint64_t> seed;  // none: the real clocks and getrandom
};

// The chance of each hand class in a deal, found exactly: every set of real
// cards with every number of jokers, classified by the engine's evaluator.
// The draws hold card-blind patterns, so the kept-out last hand is as likely
// any five cards as another, and a deal's cards are as a fresh deal's.
std::vector<double> DealtClassChances();

// Plays `deals` hands (each dealt, then drawn with RotatingHolds) and tests:
// each position's card and joker lot in the deals; the serial correlation
// and the runs of every card and joker lot drawn, deals and draws in turn;
// the dealt hands' classes; the gaps between dealt jokers; and the coupon
// collector over the cards drawn. `progress` is told the deals done.
std::vector<TestResult> RunCardTrial(const CardTrialOptions& options,
                                     const std::function<void(std::uint64_t)>& progress = {});
// The same on any source, such as a broken one the tests must catch.
std::vector<TestResult> RunCardTrialOn(Platform& source, std::uint64_t deals,
                                       const std::function<void(std::uint64_t)>& progress = {});

std::string CardTrialTable(const CardTrialOptions& options, const std::vector<TestResult>& tests,
                           double seconds);
nlohmann::ordered_json CardTrialJson(const CardTrialOptions& options,
                                     const std::vector<TestResult>& tests, double seconds);

}  // namespace quibo
