#include "sequencer/collect.h"

#include "core/double_up_states.h"
#include "core/sequence_steps.h"
#include "sequencer/pools.h"
#include "sequencer/timer_intervals.h"

namespace quibo {

namespace {

// A pool paid into the stake: its blink counter, amount, flag and label.
struct PoolPayout {
    Whole GameState::*tick;
    Money GameState::*amount;
    Flag GameState::*paying;
    Elem label;
    int brightColour, darkColour;
    Whole step;  // the sequence step of this phase
};

constexpr PoolPayout kNPool = {
    &GameState::nPoolTick, &GameState::nPoolPayout, &GameState::nPoolPaying, Elem::Pool_N, 10, 2,
    kStepCountNPool,
};
constexpr PoolPayout kWPool = {
    &GameState::wPoolTick, &GameState::wPool, &GameState::wPoolPaying, Elem::Pool_W, 14, 6,
    kStepCountWPool,
};

// The label blinks while the counter climbs to 100; only then does the pool
// move, a step a tick. True once it has been paid in full.
bool PayPool(Machine& m, const PoolPayout& pool) {
    GameState& s = m.state;
    s.sequenceStep = pool.step;
    s.doubleUpState = kDoubleUpCollecting;
    Whole& tick = s.*pool.tick;
    if (tick < 100) tick += 1;
    HoldSteady(m.screen, pool.label, true, PaletteColour(pool.brightColour));
    if (tick == 85 || tick == 25)
        SetForeColour(m.screen, pool.label, PaletteColour(pool.brightColour));
    if (tick == 50 || tick == 1)
        SetForeColour(m.screen, pool.label, PaletteColour(pool.darkColour));
    if (tick != 100) return false;
    Money& amount = s.*pool.amount;
    if (amount > 0) MoveAmount(amount, s.stake, s.countStep);
    bool paid = amount == 0;
    if (paid) {
        s.*pool.paying = 0;
        tick = 0;
    }
    SetNumberCaption(m.screen, pool.label, amount);
    return paid;
}

void PayNPool(Machine& m) {
    // A W pool due as well waits only 30 ticks once the N pool is paid.
    if (m.state.wPoolPaying == 1) m.state.wPoolTick = 70;
    PayPool(m, kNPool);
}

void PayWPool(Machine& m) {
    SetInterval(m.screen, kWPoolCountInterval);
    if (PayPool(m, kWPool)) m.state.sequenceStep = kStepWinWaits;
}

void StakeIntoCredit(Machine& m) {
    GameState& s = m.state;
    s.sequenceStep = kStepCountStake;
    s.doubleUpState = kDoubleUpCollecting;
    if (s.stake > 0) MoveAmount(s.stake, s.credit, s.countStep);
    if (s.stake == 0) {
        s.collectActive = 0;
        s.sequenceStep = kStepIdle;
        s.doubleUpState = kDoubleUpOff;
    }
    SetNumberCaption(m.screen, Elem::LabelM, s.credit);
}

}  // namespace

// The N pool, then the W pool, then the stake; a phase that finishes hands
// over to the next within the same tick.
void CollectTick(Machine& m) {
    GameState& s = m.state;
    SetInterval(m.screen, kCollectInterval);
    SetVisible(m.screen, Elem::P_135, false);
    if (s.nPoolPaying == 1) PayNPool(m);
    if (s.nPoolPaying == 0 && s.wPoolPaying == 1) PayWPool(m);
    if (s.nPoolPaying == 0 && s.wPoolPaying == 0) StakeIntoCredit(m);
    s.doubleUpTick = 0;
    SetNumberCaption(m.screen, Elem::LabelN, s.stake);
}

}  // namespace quibo
