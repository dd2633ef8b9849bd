// What a crash may do to the money: the journal's last checkpoint holds what
// the machine had at its last step, and the next start brings exactly that
// back. Returns what is wrong, or an empty text when recovery holds.
#pragma once

#include <string>

#include "core/game_state.h"
#include "journal/records.h"

namespace quibo::soak {

// `beforeCrash` is the machine's state at the crash, `checkpoint` the newest
// the journal held then, `restarted` the state after the next start answered
// Yes: the hand in play came back whole, or else the checkpoint's money went
// into the save (a fresh game when it was too little to keep).
std::string CrashLedger(const GameState& beforeCrash, const Checkpoint& checkpoint,
                        const GameState& restarted);

}  // namespace quibo::soak
