// The trainer's verdict on a hand as the journal keeps it: the cards, the
// stake, the player's, the best and the machine's holds, and what the
// player's holds kept and gave up, exactly and in credits.
#pragma once

#include "journal/records.h"
#include "trainer/trainer_session.h"

namespace quibo {

// For a session with a verdict (and so the worth of the holds).
JudgedHand JudgedHandOf(const TrainerSession& session);

}  // namespace quibo
