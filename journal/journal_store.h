// Writing the journal: a run, then what each step brings (games, top-ups,
// hands the trainer judged, the run's new checkpoint, its end) as a single
// transaction, so a kill leaves either all of a step or none of it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "journal/code_lockout.h"
#include "journal/game_audit.h"
#include "journal/judged_hands.h"
#include "journal/records.h"
#include "journal/sqlite_db.h"

namespace quibo {

// Games beyond this many are folded into the stored totals (see fold.h), and
// so are judged hands.
inline constexpr std::int64_t kGamesKept = 10000;

struct AuditedGame {
    GameRecord game;
    std::vector<AuditFinding> findings;
    std::optional<std::int64_t> judgedSeq;  // the run's judged hand of this game, if any
};

struct TopUp {
    JournalTime time = 0;
    Money amount = 0;
};

// Events beyond this many are dropped, the oldest first.
inline constexpr std::int64_t kEventsKept = 10000;

// How a run ended: "esc", "window", "session" or "game" ("not ended" is
// written by the start that finds it running), and the save file as the
// end left it (its fingerprint; empty: not known).
struct RunEnd {
    JournalTime time = 0;
    std::string ending;
    std::string saveLeft;
};

// What one step leaves to write; empty once written.
struct StepWrite {
    std::vector<AuditedGame> games;
    std::vector<TopUp> topUps;
    std::vector<JudgedWrite> judged;
    std::optional<Checkpoint> checkpoint;
    std::optional<RunEnd> end;
    std::vector<EventRecord> events;
    std::optional<CodeLockout> lockout;
    bool Empty() const {
        return games.empty() && topUps.empty() && judged.empty() && !checkpoint && !end &&
               events.empty() && !lockout;
    }
};

// A new run, its checkpoint the machine the start left and `save` the save
// file as the start found it; `takesOver` a run whose hand the start brought
// back, marked recovered in the same transaction.
std::int64_t InsertRun(Database& db, JournalTime time, const Checkpoint& start,
                       const std::string& save, std::optional<std::int64_t> takesOver = {});

// The step's judged hands (then the fold of those beyond `gamesKept`), games
// (each with its double-ups and audit findings, linked to its judged hand,
// then the fold of games beyond `gamesKept`), top-ups, checkpoint, the run's
// steady time played so far in milliseconds, and its end. The judged hands
// go first: merged steps may hold a game and the verdict it waited for.
void WriteStep(Database& db, std::int64_t runId, const StepWrite& step, std::int64_t played,
               std::int64_t gamesKept = kGamesKept);

// The newest run that ended with the save it left behind, when the run
// recorded it: what the save should hold at the next start.
struct SaveLeft {
    std::string fingerprint;
    Money credit = 0;  // the quit value the run ended with
};
std::optional<SaveLeft> FindSaveLeft(Database& db);

struct LastRun {
    std::int64_t runId = 0;
    std::string ending;  // "running" when it never ended
    Checkpoint checkpoint;
    std::optional<std::string> save;  // none: a journal from before fingerprints
};
// The newest run, unless a start has already dealt with it.
std::optional<LastRun> FindLastRun(Database& db);

// A start dealt with the run: it is marked recovered ("not ended" when it
// was running), with the game that was on when it stopped, if any.
void MarkRecovered(Database& db, std::int64_t runId, const std::optional<GameRecord>& cutShort);

}  // namespace quibo
