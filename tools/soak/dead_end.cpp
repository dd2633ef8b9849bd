/*
 * Looks for dead ends on a copy of the machine. Any open dialog is cancelled first. Then, for up
 * to kRounds rounds, it presses Enter when a double-up is armed or the sequence is idle, and
 * Backspace otherwise. It follows with a burst of Backspaces when a collect starts, then ticks
 * until the machine waits for a key. It recovers once the game ends or a new hand can be staked.
 */
#include "tools/soak/dead_end.h"

#include "control/key_codes.h"
#include "control/key_handler.h"
#include "control/operator_dialog.h"
#include "core/double_up_states.h"
#include "core/sequence_steps.h"
#include "sequencer/tick.h"

namespace quibo::soak {
namespace {

// These two bounds cap the trial at 40 rounds of at most 200000 ticks each. A machine not back to
// staking by then counts as stuck.
constexpr int kRounds = 40;
constexpr int kTicksARound = 200000;

bool Staking(const GameState& s) {
    return s.sequenceStep == kStepIdle && s.handPhase == 0 && s.slideActive == 0 &&
           s.collectActive == 0;
}

// Until the machine waits for a key again.
void TickUntilItWaits(Machine& m) {
    for (int tick = 0; tick < kTicksARound && !m.ended; ++tick) {
        OnTick(m);
        const GameState& s = m.state;
        // The machine waits for a key in three cases: when it is staking, when a win waits, or
        // when a hand is dealt (phase 1) with no slide running.
        if (Staking(s) || s.sequenceStep == kStepWinWaits ||
            (s.handPhase == 1 && s.slideActive == 0))
            return;
    }
}

}  // namespace

// Enter draws or guesses, Backspace collects; an open dialog is cancelled.
bool Recovers(const Machine& machine, const ScriptedPlatform& platform,
              const std::filesystem::path& scratchFolder) {
    ScriptedPlatform trialPlatform = platform;
    // The trial machine points at its own copy of the platform, so the real platform's draws stay
    // untouched.
    Machine m = machine;
    m.platform = &trialPlatform;
    m.saveFolder = scratchFolder;
    ClickDialogCancel(m);
    for (int round = 0; round < kRounds; ++round) {
        if (m.ended || Staking(m.state)) return true;
        const GameState& s = m.state;
        bool enter = s.doubleUpState == kDoubleUpArmed || s.sequenceStep == kStepIdle;
        OnKeyDown(m, enter ? kKeyEnter : kKeyBackspace);
        // Once a collect has started, ten more Backspaces are pressed in the same round.
        if (m.state.collectActive == 1)
            for (int press = 0; press < 10; ++press)
                OnKeyDown(m, kKeyBackspace);
        TickUntilItWaits(m);
    }
    return m.ended || Staking(m.state);
}

}  // namespace quibo::soak
