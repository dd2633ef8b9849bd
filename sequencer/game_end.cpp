/*
 * Shows the player the message for a broke or a ceiling ending, deletes the save file as each case
 * needs, then ends the program; any other ending does nothing.
 */
#include "sequencer/game_end.h"

#include "core/lettered.h"
#include "storage/save_file.h"

namespace quibo {

void EndTheGame(Machine& m, GameEnding ending) {
    if (ending == GameEnding::Broke) {
        m.platform->ShowLettered({LETTERED("Message", " U Lose!!! Quit and Enter Again "), {}},
                                 LETTERED("Title", "inform"), MessageButtons::Ok);
        DeleteSaveFileOrSay(m);
        EndProgram(m);
        return;
    }
    if (ending == GameEnding::Ceiling) {
        m.platform->ShowLettered({LETTERED("Message", " Great!!! Over credit Error, Quit?"), {}},
                                 LETTERED("Title", "Congragulation"), MessageButtons::Ok);
        // A length that cannot be read counts as 0, so the save file is kept.
        if (SaveFileLength(m).value_or(0) > 30) DeleteSaveFileOrSay(m);
        EndProgram(m);
    }
}

}  // namespace quibo
