// The recorded games against the exact figures of the pay table: how often
// each hand class came against how often it comes in the long run, and the
// return so far against the expected one, each with the range that 95% of
// players fall in after as many hands (the normal approximation).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/hand_class.h"
#include "journal/played_games.h"

namespace quibo {

// The normal distribution's 97.5% point: 95% lie within this many deviations.
inline constexpr double kNormal95 = 1.96;

using ClassProbabilities = std::array<double, kHandClassCount>;

// A class's share of the n hands played out, and where 95% of players'
// shares lie: p ± 1.96·√(p(1−p)/n), held within 0 and 1. Before any hand
// every share is possible.
struct ClassCount {
    std::int64_t hands = 0;
    double share = 0;
    double expectedShare = 0;
    double lowShare = 0;
    double highShare = 1;
};

// Indexed by hand class; games cut short count for nothing.
std::array<ClassCount, kHandClassCount> CountClasses(const std::vector<PlayedGame>& games,
                                                     const ClassProbabilities& probability);

// After a game played out: paid over staked so far, and where 95% of
// players' returns lie after the same stakes: expected ± 1.96·σ·√Σstake²/Σstake,
// σ the standard deviation of what a unit staked pays, held above 0 (nothing
// pays less than nothing).
struct ReturnPoint {
    double paidOverStaked = 0;
    double low = 0;
    double high = 0;
};

// One point a game played out, oldest first.
std::vector<ReturnPoint> ReturnCourse(const std::vector<PlayedGame>& games, double expected,
                                      double deviation);

}  // namespace quibo
