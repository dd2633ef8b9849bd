// The timer tick: sixteen sections in a fixed order, each behind its gate. A
// section hands over to a later one by setting that one's gate, so a slide
// that ends here is evaluated, labelled and settled in this same tick.
#include "sequencer/tick.h"

#include "core/double_up_states.h"
#include "core/evaluator.h"
#include "core/sequence_steps.h"
#include "core/settlement.h"
#include "sequencer/bonus.h"
#include "sequencer/collect.h"
#include "sequencer/double_up.h"
#include "sequencer/game_end.h"
#include "sequencer/indicators.h"
#include "sequencer/slide_in.h"

namespace quibo {

void OnTick(Machine& m) {
    if (m.ended) return;
    GameState& s = m.state;
    m.screen.steadyCount = 0;
    if (s.slideActive == 0) StampSlideStart(m);                   // 1
    if (s.slideActive == 1) SlideInFrame(m);                      // 2
    if (s.evaluatePending == 1) EvaluateHand(s);                  // 3
    if (s.holdLabelsPending == 1) RedrawHoldLabels(m);            // 4
    if (s.handPhase == 2 && s.payoutPending == 1) SettleHand(m);  // 5
    if (s.winPauseActive == 1) WinPauseTick(m);                   // 6
    s.blinkCounter += 0.5;                                        // 7
    if (s.bonusActive == 1) BonusTick(m);                         // 8
    if (s.blinkCounter > 150) s.blinkCounter = 0;                 // 9
    if (s.doubleUpState != kDoubleUpArmed && s.handPhase == 0 && s.sequenceStep > kStepIdle &&
        s.stake > 0)
        DoubleUpPrompt(m);                     // 10
    if (s.collectActive == 1) CollectTick(m);  // 11
    if (s.sequenceStep == kStepWinWaits && s.doubleUpState == kDoubleUpArmed)
        DoubleUpWaitTick(m);                                                            // 12
    if (s.sequenceStep == kStepIdle && s.handPhase == 0 && s.stake > 0) DealPrompt(m);  // 13
    if (s.handPhase == 1 && s.stake > 0) HoldPrompt(m);                                 // 14
    if (s.sequenceStep == kStepIdle && s.stake == 0) IdleTable(m);                      // 15
    CheckGameEnd(m);                                                                    // 16
}

}  // namespace quibo
