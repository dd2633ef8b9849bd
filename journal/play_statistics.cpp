/*
 * Compares recorded games with the pay table's exact figures. CountClasses tallies played-out
 * hands per class and sets a 95% band around each class's expected share. ReturnCourse accumulates
 * paid over staked game by game, with a band that narrows as stakes add up. Both functions skip
 * games that were not played out.
 */
#include "journal/play_statistics.h"

#include <algorithm>
#include <cmath>

namespace quibo {

std::array<ClassCount, kHandClassCount> CountClasses(const std::vector<PlayedGame>& games,
                                                     const ClassProbabilities& probability) {
    std::array<ClassCount, kHandClassCount> counts{};
    std::int64_t hands = 0;
    for (const PlayedGame& game : games)
        if (game.playedOut && game.handClass >= 0 && game.handClass < kHandClassCount) {
            ++counts[static_cast<std::size_t>(game.handClass)].hands;
            ++hands;
        }
    for (std::size_t c = 0; c < counts.size(); ++c) {
        ClassCount& count = counts[c];
        const double p = probability[c];
        count.expectedShare = p;
        // With no hands, share stays 0 and the band keeps its defaults of 0 to 1.
        if (hands == 0) continue;
        const double n = static_cast<double>(hands);
        // Example: p = 0.5 and n = 100 give 1.96 × 0.05 = 0.098, a band of 0.402 to 0.598.
        const double spread = kNormal95 * std::sqrt(p * (1 - p) / n);
        count.share = static_cast<double>(count.hands) / n;
        count.lowShare = std::max(0.0, p - spread);
        count.highShare = std::min(1.0, p + spread);
    }
    return counts;
}

std::vector<ReturnPoint> ReturnCourse(const std::vector<PlayedGame>& games, double expected,
                                      double deviation) {
    std::vector<ReturnPoint> course;
    double staked = 0, stakesSquared = 0, paid = 0;
    for (const PlayedGame& game : games) {
        // Skipping stakes of zero or less keeps staked positive, so the divisions below are
        // defined.
        if (!game.playedOut || game.stake <= 0) continue;
        const double stake = static_cast<double>(game.stake);
        staked += stake;
        stakesSquared += stake * stake;
        paid += static_cast<double>(game.paid);
        // Example: two unit stakes with deviation 1 give 1.96 × √2 / 2 ≈ 1.386; k equal stakes
        // shrink the spread by 1/√k.
        const double spread = kNormal95 * deviation * std::sqrt(stakesSquared) / staked;
        course.push_back({paid / staked, std::max(0.0, expected - spread), expected + spread});
    }
    return course;
}

}  // namespace quibo
