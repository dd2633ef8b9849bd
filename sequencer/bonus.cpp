/*
 * Works out the 888 bonus a stake plays for, shows it and hides the pool panels, then runs the
 * bonus sequence. ShowBonus sets the bonusAmount that BonusTick later counts into the stake one
 * unit a tick, after stepping bonusTick by 5 through the banner and pulse phases.
 */
#include "sequencer/bonus.h"

#include "core/sequence_steps.h"
#include "sequencer/timer_intervals.h"

namespace quibo {

Money BonusForStake(Money stake) {
    Money bonus = 0;
    // Stake 50 gives 15*35+225 = 750; at 100 the next line overrides with 1500, and 150 gives
    // 2500.
    if (stake >= kBonusLeastStake) bonus = 15 * (stake - kBonusLeastStake) + 225;
    if (stake >= 100) bonus = 20 * (stake - 100) + 1500;
    return bonus;
}

void ShowBonus(Machine& m) {
    GameState& s = m.state;
    s.bonusAmount = BonusForStake(s.stake);
    SetForeColour(m.screen, Elem::Bonus, Rgb{70, 60, 55});
    SetNumberCaption(m.screen, Elem::Bonus, s.bonusAmount);
    for (Elem pool :
         {Elem::W_Pool1, Elem::N_Pool1, Elem::W_Pool2, Elem::N_Pool2, Elem::Pool_W, Elem::Pool_N})
        SetVisible(m.screen, pool, false);
}

constexpr std::uint8_t kBrightestPulse = 255;  // the pulse at its peak, bonusTick 100

// Three phases on sequenceStep: the banner blinks, the amount's colour
// pulses, then the bonus is counted into the stake a unit a tick.
void BonusTick(Machine& m) {
    GameState& s = m.state;
    SetInterval(m.screen, kBonusShowInterval);
    // A bonusTick below 5 marks a fresh run, so the sequence restarts at the banner.
    if (s.bonusTick < 5) s.sequenceStep = kStepBonusBanner;
    if (s.bonusTick < 100) s.bonusTick += 5;
    if (s.sequenceStep == kStepBonusBanner) {
        HoldSteady(m.screen, Elem::F888, true);
        if (s.bonusTick == 85 || s.bonusTick == 15) SetVisible(m.screen, Elem::F888, true);
        if (s.bonusTick == 45 || s.bonusTick == 5) SetVisible(m.screen, Elem::F888, false);
    }
    if (s.sequenceStep == kStepBonusPulse) {
        HoldSteady(m.screen, Elem::Bonus, true, Rgb{kBrightestPulse, 60, kBrightestPulse});
        // Runs from 65 at bonusTick 5 up to 255 at 100, so the cast never wraps.
        auto pulse = static_cast<std::uint8_t>(2 * s.bonusTick + 55);
        SetForeColour(m.screen, Elem::Bonus, Rgb{pulse, 60, pulse});
    }
    if (s.bonusTick == 100) {
        s.bonusTick = 5;
        s.sequenceStep += 1;
    }
    if (s.sequenceStep != kStepBonusCount) return;
    // 101 stops the climb above and never equals 100, so the count phase holds its step.
    s.bonusTick = 101;
    SetInterval(m.screen, kBonusCountInterval);
    if (s.bonusAmount > 0) {
        s.stake += 1;
        s.bonusAmount -= 1;
    }
    if (s.bonusAmount == 0) {
        s.bonusActive = 0;
        s.sequenceStep = kStepWinWaits;
        s.bonusTick = 0;
    }
    SetNumberCaption(m.screen, Elem::LabelN, s.stake);
    SetNumberCaption(m.screen, Elem::Bonus, s.bonusAmount);
}

}  // namespace quibo
