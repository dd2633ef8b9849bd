#include "sequencer/game_end.h"

#include "core/game_facts.h"
#include "storage/save_file.h"

namespace quibo {

void CheckGameEnd(Machine& m) {
    const GameEnding ending = EndingCalledFor(m.state);
    if (ending == GameEnding::Broke) {
        m.platform->ShowMessage(" U Lose!!! Quit and Enter Again ", "inform", MessageButtons::Ok);
        DeleteSaveFileOrSay(m);
        EndProgram(m);
        return;
    }
    if (ending == GameEnding::Ceiling) {
        m.platform->ShowMessage(" Great!!! Over credit Error, Quit?", "Congragulation",
                                MessageButtons::Ok);
        if (SaveFileLength(m).value_or(0) > 30) DeleteSaveFileOrSay(m);
        EndProgram(m);
    }
}

}  // namespace quibo
