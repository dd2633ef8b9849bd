// Credit that survives a crash: a run that never ended (killed, crashed, the
// power cut) left its save file as it was before the run. The journal's
// checkpoint of that run, the state after its last completed game, goes into
// the save file with the game's own safe writer before the start-up reads it.
// A game cut off in the middle is void: its stake was never taken from the
// checkpoint.
#pragma once

#include "core/machine.h"
#include "journal/sqlite_db.h"

namespace quibo {

// Tells the player what was restored and from when; marks the run "not ended".
void RecoverUnendedRun(Database& db, Machine& m);

}  // namespace quibo
