#include "sequencer/game_end.h"

#include "storage/save_file.h"

namespace quibo {

// The money on the table counts: a stake of 1 with no credit plays on.
void CheckGameEnd(Machine& m) {
    const GameState& s = m.state;
    long long money = static_cast<long long>(s.stake) + s.credit;
    if (s.keyCount > 0 && money == 0) {
        m.platform->ShowMessage(" U Lose!!! Quit and Enter Again ", "inform", MessageButtons::Ok);
        DeleteSaveFileOrSay(m);
        EndProgram(m);
        return;
    }
    if (money >= kCreditCeiling) {
        m.platform->ShowMessage(" Great!!! Over credit Error, Quit?", "Congragulation",
                                MessageButtons::Ok);
        if (SaveFileLength(m).value_or(0) > 30) DeleteSaveFileOrSay(m);
        EndProgram(m);
    }
}

}  // namespace quibo
