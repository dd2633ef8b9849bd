// The audit of a completed game: its money must add up from what the journal
// saw of it, independently of the machine's own sums. The credit after is
// the credit before, less the stake, plus every amount that went back to the
// credit (the settled win with its bonus; what each double-up's arming left
// or took; the last stake on the table; the pools) and the operator's
// top-ups. The W pool grows by a tenth of each lost stake, its odd units
// carried, and empties when it is awarded.
#pragma once

#include <string>
#include <vector>

#include "journal/game_watch.h"

namespace quibo {

struct AuditFinding {
    std::string what;  // "credit after", or "W pool fed, in units" (ten make one)
    Money expected = 0;
    Money found = 0;
    bool operator==(const AuditFinding&) const = default;
};

// Empty when the game adds up; a game cut short is not audited.
std::vector<AuditFinding> AuditGame(const FinishedGame& game);

}  // namespace quibo
