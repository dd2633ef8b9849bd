#include "sequencer/game_end.h"

#include "storage/save_file.h"

namespace quibo {

void EndTheGame(Machine& m, GameEnding ending) {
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
