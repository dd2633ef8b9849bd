#include "tools/hand_player.h"

#include <stdexcept>

#include "control/key_codes.h"
#include "control/key_handler.h"
#include "core/double_up_states.h"
#include "core/sequence_steps.h"
#include "sequencer/tick.h"
#include "storage/start_up.h"

namespace quibo {

namespace {

// Far more ticks than any hand takes: a machine that never gets there is stuck.
constexpr int kMostTicksAHand = 50'000'000;

// Backspace during the count raises its step by 2. A press costs about as
// much as five ticks of counting, so the player presses while one saves more
// ticks than that: 2 x left / (step x (step + 2)).
bool WorthHurrying(const GameState& s) {
    const Money left =
        s.stake + (s.nPoolPaying ? s.nPoolPayout : 0) + (s.wPoolPaying ? s.wPool : 0);
    const Money step = static_cast<Money>(s.countStep);
    return s.doubleUpState == kDoubleUpCollecting && step < 20 && 2 * left > 5 * step * (step + 2);
}

}  // namespace

HandPlayer::HandPlayer(const PlayPolicy& policy, std::uint64_t seed)
    : policy_(policy), platform_(sink_) {
    platform_.rng = SplitMix64{seed};
    m_.platform = &platform_;
    RunStartUp(m_);
}

void HandPlayer::Press(int key) {
    OnKeyDown(m_, key);
}

void HandPlayer::Tick() {
    milliseconds_ += static_cast<std::uint64_t>(m_.screen.interval);
    OnTick(m_);
}

// Ticks until `done`, or until the game ends.
template <typename Done>
void HandPlayer::TickUntil(Done done) {
    for (int tick = 0; !m_.ended && !done(m_.state); ++tick) {
        if (tick > kMostTicksAHand) throw std::runtime_error("the simulated game stopped");
        Tick();
    }
}

HandOutcome HandPlayer::PlayHand() {
    GameState& s = m_.state;
    HandOutcome outcome;
    if (policy_.freshDeals)
        for (int p = 1; p <= 5; ++p)
            Card(s, p) = 0;
    Stake();
    outcome.staked = s.stake;
    TickUntil([](const GameState& g) { return g.slideActive == 0; });
    if (policy_.hold == HoldPolicy::None) ReleaseSuggestedHolds();
    Press(kKeyEnter);
    TickUntil([](const GameState& g) { return g.slideActive == 0 && g.handPhase == 0; });
    outcome.handClass = s.handClass;
    outcome.tableWin = s.stake;
    if (s.bonusActive == 1) outcome.bonus = s.bonusAmount;
    if (!m_.ended && s.stake > 0) TakeTheWin(outcome);
    outcome.ended = m_.ended;
    return outcome;
}

// Enter stakes the last hand's stake again and deals, as a player repeating
// a stake does; otherwise Space raises the stake unit by unit, and a credit
// smaller than the stake goes on the table whole, which deals by itself.
void HandPlayer::Stake() {
    GameState& s = m_.state;
    if (s.rebetReady == 1 && s.lastStake == policy_.stake && s.credit >= s.lastStake) {
        Press(kKeyEnter);
        return;
    }
    for (int unit = 0; unit < policy_.stake && s.credit > 0; ++unit)
        Press(kKeySpace);
    if (s.handPhase == 0) Press(kKeyEnter);
}

// A released hold becomes a counter of 2 until the next tick folds it.
void HandPlayer::ReleaseSuggestedHolds() {
    for (int p = 1; p <= 5; ++p)
        if (HoldFlag(m_.state, p) == 1) Press(kKeyDigit1 + p - 1);
    Tick();
}

// The next key cuts the pause after a win short, as a player's does; an 888
// bonus is counted into the win before any key takes it.
void HandPlayer::TakeTheWin(HandOutcome& outcome) {
    GameState& s = m_.state;
    TickUntil([](const GameState& g) { return g.bonusActive == 0; });
    if (m_.ended) return;
    if (policy_.doubleUp != DoubleUpPolicy::Never) {
        // Key 5 arms only when the credit covers the win.
        Press(kKeyDigit1 + policy_.doubleUpKey - 1);
        if (s.doubleUpState == kDoubleUpArmed) {
            Press(policy_.doubleUp == DoubleUpPolicy::Small ? kKeyEnter : kKeySpace);
            (s.stake > 0 ? outcome.doubleUpsWon : outcome.doubleUpsLost) += 1;
        }
    }
    if ((s.winPauseActive == 1 || s.sequenceStep == kStepWinWaits) && s.collectActive == 0)
        Press(kKeyBackspace);
    Collect(outcome);
}

// The pools' payouts are counted as they move into the stake. A lost guess
// with the credit empty ends the game on the next tick.
void HandPlayer::Collect(HandOutcome& outcome) {
    GameState& s = m_.state;
    while (s.collectActive == 1 && !m_.ended) {
        const Money nBefore = s.nPoolPaying ? s.nPoolPayout : 0;
        const Money wBefore = s.wPoolPaying ? s.wPool : 0;
        Tick();
        outcome.nPoolPaid += nBefore - (s.nPoolPaying ? s.nPoolPayout : 0);
        outcome.wPoolPaid += wBefore - (s.wPoolPaying ? s.wPool : 0);
        while (s.collectActive == 1 && WorthHurrying(s))
            Press(kKeyBackspace);
    }
    if (!m_.ended && s.stake + s.credit == 0) Tick();
}

}  // namespace quibo
