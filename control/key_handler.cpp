// The game screen's key handler: one ordered list of rules, walked whole on
// every press. Each rule tests the key and the state as the rules above it
// left them, so the order is part of the game (the Space that reaches the
// stake limit also deals; Enter advances the phase before it deals or draws).
#include "control/key_handler.h"

#include "control/deal_draw.h"
#include "control/key_codes.h"
#include "control/operator_dialog.h"
#include "core/double_up_states.h"
#include "core/game_facts.h"
#include "core/pay_table.h"
#include "core/pay_table_display.h"
#include "core/sequence_steps.h"
#include "core/table_pictures.h"
#include "sequencer/bonus.h"
#include "sequencer/double_up.h"
#include "storage/start_up.h"

namespace quibo {
namespace {

void RulePreamble(Machine& m, int) {
    ApplyEveryPressReset(m.state);
}

void RuleFirstPress(Machine& m, int) {
    if (m.state.keyCount != 1) return;
    ApplyFirstPressReset(m.state);
}

void RuleEnterAdvances(Machine& m, int key) {
    GameState& s = m.state;
    if (!(key == kKeyEnter && s.sequenceStep == kStepIdle && s.credit >= s.lastStake &&
          s.slideActive == 0))
        return;
    s.handPhase += 1;
}

void RuleOperatorDialog(Machine& m, int key) {
    if (key != kKeyF10) return;
    OpenOperatorDialog(m);
}

void RuleEmptyEnterUndone(Machine& m, int) {
    GameState& s = m.state;
    if (!(s.stake == 0 && s.handPhase == 1 && s.rebetReady == 0)) return;
    s.handPhase = 0;
}

void RuleTableReset(Machine& m, int key) {
    GameState& s = m.state;
    if (!((key == kKeySpace || key == kKeyEnter) && s.stake == 0 && s.collectActive == 0)) return;
    TbPoint(m, true);
    SetVisible(m.screen, Elem::goodluck, false);
    SetVisible(m.screen, Elem::thank, false);
    ClearHighlights(m);
}

void RuleSpaceRaisesStake(Machine& m, int key) {
    GameState& s = m.state;
    if (!(key == kKeySpace && s.credit > 0 && s.stake < kStakeLimit &&
          s.sequenceStep == kStepIdle && s.handPhase == 0))
        return;
    s.stake += 1;
    s.credit -= 1;
    s.lastStake = 0;
    s.rebetReady = 0;
    if (s.credit == 0 || s.stake == kStakeLimit) {
        s.handPhase += 1;
        s.autoDeal = 1;
    }
    TbPoint(m, true);
    ShowPayAmounts(m);
    HideDoubleUpCards(m);
    HideHandPictures(m);
}

void RuleEnterRestakes(Machine& m, int key) {
    GameState& s = m.state;
    if (!(key == kKeyEnter && s.rebetReady == 1 && s.credit - s.lastStake >= 0 &&
          s.handPhase == 1 && s.slideActive == 0))
        return;
    s.stake = s.lastStake;
    s.credit -= s.stake;
}

void RuleBonusDisplay(Machine& m, int) {
    if (!(m.state.stake > 0 && m.state.sequenceStep == kStepIdle)) return;
    ShowBonus(m);
}

void RuleBackspace(Machine& m, int key) {
    GameState& s = m.state;
    if (key != kKeyBackspace) return;
    bool counting = s.sequenceStep >= kStepCountStake && s.sequenceStep <= kStepCountWPool;
    if (counting && s.doubleUpState == kDoubleUpCollecting && s.countStep < 20) s.countStep += 2;
    // The win is not whole while its 888 bonus is counted: no collect yet.
    if (s.bonusActive != 1) {
        if (s.winPauseActive == 1) s.sequenceStep = kStepWinWaits;
        if (s.sequenceStep == kStepWinWaits) {
            s.collectActive = 1;
            s.countStep = 1;
            if (s.nPoolPaying != 1) s.nPool = 0;
        }
    }
    if (s.doubleUpState == kDoubleUpArmed) {
        s.doubleUpState = kDoubleUpOff;
        s.doubleUpChoice = 3;
    }
}

// The entry step shared by the three arming keys: a key pressed during the
// win pause cuts the pause short so that the win waits for the player.
bool WinWaitsAfterPause(GameState& s) {
    if (s.winPauseActive == 1) s.sequenceStep = kStepWinWaits;
    return s.sequenceStep == kStepWinWaits;
}

// A double-up may be armed when none is, nothing is being collected, and no
// 888 bonus is still being counted into the win (a lost guess would leave
// the bonus running into the next hand).
bool MayArm(const GameState& s) {
    return s.doubleUpState == kDoubleUpOff && s.collectActive == 0 && s.bonusActive != 1;
}

void Arm(GameState& s) {
    s.doubleUpState = kDoubleUpArmed;
    s.keysSinceArm = 1;
}

void RuleKey5DoublesRisk(Machine& m, int key) {
    GameState& s = m.state;
    if (!(key == kKeyDigit5 && s.credit - s.stake >= 0 && MayArm(s))) return;
    if (!WinWaitsAfterPause(s)) return;
    s.credit -= s.stake;
    s.stake *= 2;
    Arm(s);
}

void RuleKey1HalvesRisk(Machine& m, int key) {
    GameState& s = m.state;
    if (!(key == kKeyDigit1 && MayArm(s))) return;
    if (!WinWaitsAfterPause(s)) return;
    // The parity is read off the last digit of the win's text, as the machine always has.
    s.stakeText = NumberText(s.stake);
    char last = s.stakeText.back();
    s.stakeOdd = (last == '1' || last == '3' || last == '5' || last == '7' || last == '9') ? 1 : 0;
    Money back = s.stakeOdd == 1 ? (s.stake - 1) / 2 : s.stake / 2;
    s.credit += back;
    s.stake -= back;
    Arm(s);
}

void RuleKey3KeepsRisk(Machine& m, int key) {
    GameState& s = m.state;
    if (!(key == kKeyDigit3 && MayArm(s))) return;
    if (!WinWaitsAfterPause(s)) return;
    Arm(s);
}

void PickGuess(GameState& s, int choice) {
    s.doubleUpChoice = choice;
    s.doubleUpState = kDoubleUpOff;
    s.doubleUpTick = 0;
}

void RuleEnterPicksSmall(Machine& m, int key) {
    if (!(key == kKeyEnter && m.state.doubleUpState == kDoubleUpArmed)) return;
    PickGuess(m.state, 1);
}

void RuleSpacePicksBig(Machine& m, int key) {
    if (!(key == kKeySpace && m.state.doubleUpState == kDoubleUpArmed)) return;
    PickGuess(m.state, 2);
}

void RuleMain(Machine& m, int key) {
    GameState& s = m.state;
    bool playsHand = s.stake > 0 && (s.autoDeal == 1 || key == kKeyEnter) &&
                     (s.handPhase == 1 || s.handPhase == 2);
    if (!(s.doubleUpState == kDoubleUpArmed || s.doubleUpChoice != 0 || playsHand)) return;
    if (s.doubleUpChoice == 0 && s.sequenceStep == kStepIdle) DealOrDraw(m);
    if (s.doubleUpChoice == 0 && s.doubleUpState == kDoubleUpOff) s.slideActive = 1;
    if (s.doubleUpChoice != 0 || s.doubleUpState == kDoubleUpArmed) RunDoubleUpSteps(m);
    s.doubleUpChoice = 0;
}

void RuleHold(Machine& m, int key) {
    GameState& s = m.state;
    if (!HandInPlay(s)) return;
    s.lastStake = 0;
    if (!(s.handPhase == 1 && s.sequenceStep == kStepIdle)) return;
    if (int position = HoldPositionOfKey(key)) HoldFlag(s, position) += 1;
    s.holdLabelsPending = 1;
}

// A dealt hand cannot be left for its stake: while it is in play the Esc
// goes on to the meters like a key no rule knows.
void RuleEsc(Machine& m, int key) {
    if (!(key == kKeyEsc && !HandInPlay(m.state))) return;
    SaveAndQuit(m);
}

void RuleMeters(Machine& m, int) {
    SetNumberCaption(m.screen, Elem::LabelN, m.state.stake);
    SetNumberCaption(m.screen, Elem::LabelM, m.state.credit);
}

using Rule = void (*)(Machine&, int);

constexpr Rule kRules[] = {
    RulePreamble,          // 1
    RuleFirstPress,        // 2
    RuleEnterAdvances,     // 3
    RuleOperatorDialog,    // 4
    RuleEmptyEnterUndone,  // 5
    RuleTableReset,        // 6
    RuleSpaceRaisesStake,  // 7
    RuleEnterRestakes,     // 8
    RuleBonusDisplay,      // 9
    RuleBackspace,         // 10
    RuleKey5DoublesRisk,   // 11
    RuleKey1HalvesRisk,    // 12
    RuleKey3KeepsRisk,     // 13
    RuleEnterPicksSmall,   // 14
    RuleSpacePicksBig,     // 15
    RuleMain,              // 16
    RuleHold,              // 17
    RuleEsc,               // 18
    RuleMeters,            // 19
};

}  // namespace

void OnKeyDown(Machine& m, int key) {
    // The game screen gets no keys while the dialog has replaced it.
    if (m.ended || !m.screen.windowVisible[static_cast<int>(Window::Main)]) return;
    for (Rule rule : kRules) {
        rule(m, key);
        if (m.ended) return;  // Esc saved and quit: nothing after it runs
    }
}

}  // namespace quibo
