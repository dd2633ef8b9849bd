/*
 * Enumerates every dealt hand, pairing each joker count from 0 to 5 with every subset of the
 * remaining regular cards. It splits that walk among threads and gives each hand's chance.
 * SuitOrbit lets one hand stand for all of its suit permutations.
 */
#include "tools/analyze/dealt_hands.h"

#include <cmath>

#include "tools/parallel.h"
#include "trainer/draw_weights.h"

namespace quibo::analyze {

int SuitOrbit(const CardSet& regular) {
    // A deck number is 13 times the suit plus the rank less one.
    std::uint64_t cards = 0;
    for (int i = 0; i < regular.size; ++i)
        cards |= std::uint64_t{1} << regular.cards[i];
    std::array<std::uint64_t, 4> masks{};
    for (int suit = 0; suit < 4; ++suit)
        masks[suit] = cards >> (13 * suit) & 0x1FFF;
    // Dividing by each run of equal masks in turn divides 24 by that run's factorial. For example,
    // A > B = C > D gives 24/2 = 12, and two pairs A = B > C = D give 24/2/2 = 6.
    int orbit = 24, equalRun = 1;
    for (int suit = 1; suit < 4; ++suit) {
        if (masks[suit] > masks[suit - 1]) return 0;
        equalRun = masks[suit] == masks[suit - 1] ? equalRun + 1 : 1;
        orbit /= equalRun;
    }
    return orbit;
}

void WalkDealtHands(const DealtWalk& walk,
                    const std::function<void(int, const DealtHand&, int)>& visit,
                    std::atomic<std::uint64_t>& walked, const std::function<void()>& poll) {
    // Every thread walks all dealt hands and takes every threads-th one.
    auto run = [&](int t) {
        std::uint64_t counter = 0;
        for (int jokers = 0; jokers <= 5; ++jokers)
            ForEachSubset(walk.deckSize, 5 - jokers, [&](const CardSet& regular) {
                if (t == 0 && counter % 4096 == 0) walked = counter;
                // Every hand is counted before the share test, so all threads count the same
                // sequence and thread 0's counter tracks the whole walk.
                if (counter++ % walk.threads != static_cast<std::uint64_t>(t)) return;
                const bool orbits = walk.suitOrbits && jokers < walk.orbitsBelowJokers;
                const int orbit = orbits ? SuitOrbit(regular) : 1;
                if (orbit > 0) visit(t, DealtHand{regular, jokers}, orbit);
            });
    };
    RunInParallel(walk.threads, run, poll);
}

std::uint64_t DealtHandCount(int deckSize) {
    std::uint64_t total = 0;
    for (int jokers = 0; jokers <= 5; ++jokers)
        total += kChoose(deckSize, 5 - jokers);
    return total;
}

// This is the chance of `jokers` joker positions, each position being a joker with chance 1/kLots,
// split evenly among the kChoose(deckSize, 5 − jokers) sets of regular cards.
double DealChance(int deckSize, int jokers) {
    return static_cast<double>(kChoose(5, jokers)) * std::pow(kLots - 1, 5 - jokers) /
           std::pow(kLots, 5) / static_cast<double>(kChoose(deckSize, 5 - jokers));
}

}  // namespace quibo::analyze
