/*
 * Adds the W pool's share of lost stakes, picks which pool to award, and moves money a step at a
 * time.
 */
#include "sequencer/pools.h"

namespace quibo {

void AccrueWPool(GameState& s) {
    // For example, a lostStake of 47 sends 7 to wPoolUnits, leaving 40, and the W pool gains 4
    // plus the carry.
    auto units = static_cast<Whole>(s.lostStake % 10);
    if (units >= 1 && units <= 9) {
        s.lostStake -= units;
        s.wPoolUnits += units;
    }
    if (s.wPoolUnits > 9) {
        s.wPoolUnits -= 10;
        s.wPoolCarry = 1;
    }
    s.wPool += s.lostStake / 10 + s.wPoolCarry;
}

void TestPoolAward(GameState& s) {
    if (s.stake >= kNPoolAwardStake) {
        s.nPoolPayout = s.nPool;
        s.nPoolPaying = 1;
        s.countStep = 1;
    } else if (s.wPool >= kWPoolAward) {
        s.wPoolPaying = 1;
        s.countStep = 1;
    }
}

void MoveAmount(Money& source, Money& target, Whole step) {
    if (source >= step) {
        source -= step;
        target += step;
    }
    if (source < step) {
        target += source;
        source = 0;
    }
}

}  // namespace quibo
