// The two per-press reset columns of the game state record.
#include "core/game_state.h"

#include <algorithm>

#include "core/double_up_states.h"
#include "core/sequence_steps.h"

namespace quibo {

// Adds one to keyCount and keysSinceArm on each press, then clears the per-press flags and the
// evaluator's working fields, so each evaluation starts from class 0, empty counts and marks.
void ApplyEveryPressReset(GameState& s) {
    s.keyCount += 1;
    s.keysSinceArm += 1;
    s.autoDeal = 0;
    s.doubleUpChoice = 0;
    s.doubleUpPass = 0;
    s.stakeOdd = 0;
    s.lostStake = 0;
    s.wPoolCarry = 0;
    s.evaluatePending = 0;
    s.holdLabelsPending = 0;
    s.payoutPending = 0;
    s.handClass = 0;
    s.straightMark = 0;
    s.flushMark = 0;
    for (int slot = 1; slot <= 5; ++slot)
        SortedRank(s, slot) = 88;
    s.jokerCount = 0;
    s.groupSize = 0;
    s.pairCount = 0;
    s.sortSlot = 1;
    s.dropHighest = 0;
    s.straightDrawFound = 0;
    s.flushDrawGroup = 0;
    s.discardPosition = 0;
    s.layoutX = 0;
}

// Returns the sequence, double-up, slide, pools and bonus to their starting values; unlike the
// every-press reset it leaves keyCount alone.
void ApplyFirstPressReset(GameState& s) {
    s.sequenceStep = kStepIdle;
    s.doubleUpState = kDoubleUpOff;
    s.keysSinceArm = 3;
    s.slidePosition = 1;
    s.slideStep = 0;
    s.slideDuration = 1;
    s.slideCalibrated = 0;
    s.eightCount = 0;
    s.nPool = 0;
    s.nPoolPaying = 0;
    s.wPoolPaying = 0;
    s.wPoolUnits = 0;
    s.bonusActive = 0;
    s.winPauseActive = 0;
    s.doubleUpTick = 0;
}

void LimitMoney(GameState& s) {
    // Clamps from above only, so a negative amount passes unchanged; a money field missing from
    // this list is not held under kMoneyLimit.
    for (Money* amount : {&s.credit, &s.stake, &s.lastStake, &s.lostStake, &s.wPool, &s.nPool,
                          &s.nPoolPayout, &s.bonusAmount})
        *amount = std::min(*amount, kMoneyLimit);
}

}  // namespace quibo
