#include "journal/journal.h"

#include <chrono>
#include <string>

#include "control/key_codes.h"
#include "journal/journal_file.h"
#include "journal/recovery.h"

namespace quibo {

namespace {

JournalTime Now(const Journal& j) {
    return j.clock ? j.clock() : SystemTime();
}

Checkpoint CheckpointOf(const GameState& s, JournalTime time) {
    return {time, s.credit, s.wPool, HistoryOf(s)};
}

// Any failure ends the journal for the run; the player hears of it once.
template <typename Write>
void Record(Journal& j, const Machine& m, Write write) {
    if (!j.db.IsOpen()) return;
    try {
        write();
    } catch (const SqlError& e) {
        j.db = {};
        m.platform->ShowMessage(JournalUnavailable(JournalFailure(e)), "Quibo", MessageButtons::Ok);
    }
}

// The operator's dialog changes the credit between steps: the only change
// that no step of ours made.
void RecordTopUp(Journal& j, Machine& m) {
    Money amount = m.state.credit - j.seen.credit;
    if (amount == 0) return;
    j.seen.credit = m.state.credit;
    WatchTopUp(j.watch, amount);
    j.checkpoint.credit += amount;
    j.checkpoint.time = Now(j);
    Record(j, m, [&] { InsertTopUp(j.db, j.runId, j.checkpoint.time, amount, j.checkpoint); });
}

void Follow(Journal& j, Machine& m, StepKind kind, int key, const char* ending,
            const std::function<void()>& step) {
    if (j.runId == 0 || !j.db.IsOpen()) {
        step();
        return;
    }
    RecordTopUp(j, m);
    step();
    const JournalTime now = Now(j);
    if (auto game = WatchStep(j.watch, j.seen, m.state, m.ended, kind, key, now)) {
        // A game cut short by a quit is recorded, but the checkpoint stays at
        // the last completed game: a quit writes the save itself.
        if (game->complete) j.checkpoint = CheckpointOf(m.state, now);
        Record(j, m, [&] { InsertGame(j.db, j.runId, *game, j.checkpoint, j.gamesKept); });
    }
    j.seen = m.state;
    if (m.ended) Record(j, m, [&] { EndRun(j.db, j.runId, now, ending); });
}

}  // namespace

JournalTime SystemTime() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void OpenJournal(Journal& j, Machine& m) {
    JournalOpening opening = OpenJournalFile(m.saveFolder);
    j.db = std::move(opening.db);
    if (!opening.notice.empty())
        m.platform->ShowMessage(opening.notice, "Quibo", MessageButtons::Ok);
    Record(j, m, [&] { RecoverUnendedRun(j.db, m); });
}

void BeginJournalRun(Journal& j, const Machine& m) {
    j.seen = m.state;
    j.watch = GameWatch{};
    j.checkpoint = CheckpointOf(m.state, Now(j));
    if (m.ended) return;
    Record(j, m, [&] { j.runId = InsertRun(j.db, j.checkpoint.time, j.checkpoint); });
}

void JournalKey(Journal& j, Machine& m, int key, const std::function<void()>& step) {
    Follow(j, m, StepKind::Key, key, key == kKeyEsc ? "esc" : "game", step);
}

void JournalTick(Journal& j, Machine& m, const std::function<void()>& step) {
    Follow(j, m, StepKind::Tick, 0, "game", step);
}

void JournalWindowClosed(Journal& j, Machine& m, const std::function<void()>& step) {
    Follow(j, m, StepKind::Tick, 0, "window", step);
}

}  // namespace quibo
