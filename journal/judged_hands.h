// The hands the trainer judged, in the journal: each written with the step
// that hands it over, linked to its game when that game is written (a game
// ends after its verdict), and read back costliest first.
#pragma once

#include <cstdint>
#include <vector>

#include "journal/records.h"
#include "journal/sqlite_db.h"

namespace quibo {

// A judged hand as a step hands it over. `seq`, the run's count of judged
// hands, is how its game finds it when that game is written.
struct JudgedWrite {
    JudgedHand hand;
    std::int64_t seq = 0;
};

// False for a journal from before judged hands were kept that no game has
// brought up to date yet (the tools read journals as they find them).
bool KeepsJudgedHands(Database& db);

// Inside the caller's transaction; returns the new row's id.
std::int64_t InsertJudgedHand(Database& db, std::int64_t runId, const JudgedWrite& judged);

// The run's judged hand `seq` belongs to the game just written.
void LinkJudgedHand(Database& db, std::int64_t runId, std::int64_t seq, std::int64_t gameId);

// The `count` mistakes kept that gave up the most a unit staked, the newest
// first among those that gave up the same; none in a journal that keeps no
// judged hands.
std::vector<JudgedHand> ReadCostliestMistakes(Database& db, std::int64_t count);
// The `count` hands judged last, right or wrong, the newest first.
std::vector<JudgedHand> ReadLatestJudgedHands(Database& db, std::int64_t count);

}  // namespace quibo
