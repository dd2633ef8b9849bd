/*
 * Decides at start-up what becomes of the newest run when that run either never ended or was
 * closed by its window or the session while a hand was in play. Either the whole machine from the
 * run's checkpoint is put back into `m`, or the checkpoint's money is written to the save, the
 * game that was on is recorded as cut short, and the run is marked recovered. The machine is first
 * rebuilt into a scratch Machine, so `m` changes only once that rebuild has succeeded. The
 * returned Recovered tells the caller whether the hand came back, which game to carry on, which
 * run to take over, and what to log.
 */
#include "journal/recovery.h"

#include <string>

#include "core/lettered.h"
#include "journal/journal_store.h"
#include "journal/machine_snapshot.h"
#include "journal/save_fingerprint.h"
#include "journal/time_text.h"
#include "storage/save_codec.h"
#include "storage/save_file.h"
#include "storage/start_up.h"

namespace quibo {

namespace {

// Only credit, wPool and the seven history slots come from the checkpoint; every other GameState
// field keeps its default. Slot k takes c.history[k - 1], so k = 1 reads c.history[0] and k = 7
// reads c.history[6]. Each line SaveLines makes is scrambled before it is written.
std::vector<std::string> ScrambledLines(const Checkpoint& c) {
    GameState s;
    s.credit = c.credit;
    s.wPool = c.wPool;
    for (int k = 1; k <= 7; ++k)
        History(s, k) = c.history[k - 1];
    std::vector<std::string> lines;
    for (const std::string& plain : SaveLines(s))
        lines.push_back(Scramble(plain));
    return lines;
}

// %1 is the checkpoint's time, while %2 and %3 come from the restored state. "running" picks the
// crash wording; a window or session close picks the other.
LetteredMessage HandBackText(const LastRun& run, const GameState& s) {
    std::vector<std::string> values = {TimeText(run.checkpoint.time), NumberText(s.stake),
                                       NumberText(s.credit)};
    if (run.ending == "running")
        return {LETTERED("Message",
                         "Quibo did not end properly last time. The hand in play at %1 has come "
                         "back as it stood: stake %2, credit %3. Play it on from there."),
                std::move(values)};
    return {LETTERED("Message",
                     "The hand in play when Quibo was closed at %1 has come back: stake %2, "
                     "credit %3. Play it on from there."),
            std::move(values)};
}

// What became of the money a run left, told after a crash: by whether the
// hand in play was lost, then by what was done with the credit.
enum class CreditLeft { TooLittle, NotRestored, Restored };
// The first index is 1 when the hand was lost. The second index is CreditLeft cast to int, so each
// row must list its forms in the enum's order: TooLittle, NotRestored, Restored. Only the
// NotRestored forms use %3.
constexpr const char* kRestoreForms[2][3] = {
    {
        LETTERED("Message",
                 "Quibo did not end properly last time. The credit of %1 left at %2 is too "
                 "little to keep, so a new game starts."),
        LETTERED("Message",
                 "Quibo did not end properly last time. The credit of %1 left at %2 could not be "
                 "restored: %3."),
        LETTERED("Message",
                 "Quibo did not end properly last time. The credit of %1 left at %2 has been "
                 "restored."),
    },
    {
        LETTERED("Message",
                 "Quibo did not end properly last time. The hand in play could not be brought "
                 "back, so its stake went back to the credit. The credit of %1 left at %2 is too "
                 "little to keep, so a new game starts."),
        LETTERED("Message",
                 "Quibo did not end properly last time. The hand in play could not be brought "
                 "back, so its stake went back to the credit. The credit of %1 left at %2 could "
                 "not be restored: %3."),
        LETTERED("Message",
                 "Quibo did not end properly last time. The hand in play could not be brought "
                 "back, so its stake went back to the credit. The credit of %1 left at %2 has "
                 "been restored."),
    },
};

// The money of the last step goes into the save; the box says so, and the
// event log keeps what was done.
std::string RestoreMoney(Machine& m, const Checkpoint& c, bool handLost) {
    // %1 and %2 are always filled; a write failure's reason is appended as %3 and is read only by
    // the NotRestored form.
    std::vector<std::string> values = {NumberText(c.credit), TimeText(c.time)};
    CreditLeft left = CreditLeft::Restored;
    std::string done = "the credit left was restored";
    // A credit below kLeastSavedCredit is not written; the save is deleted instead, so the
    // start-up begins a new game.
    if (c.credit < kLeastSavedCredit) {
        DeleteSaveFileOrSay(m);
        left = CreditLeft::TooLittle;
        done = "the credit left was too little to keep: a new game";
    } else if (auto reason = WriteSaveFileLines(m, ScrambledLines(c))) {
        left = CreditLeft::NotRestored;
        done = "the credit left could not be restored: " + *reason;
        values.push_back(*reason);
    }
    m.platform->ShowLettered(
        {kRestoreForms[handLost ? 1 : 0][static_cast<int>(left)], std::move(values)}, "Quibo",
        MessageButtons::Ok);
    // For a lost hand with the credit restored, this gives "the hand in play was lost, its stake
    // returned; the credit left was restored".
    return (handLost ? "the hand in play was lost, its stake returned; " : "") + done;
}

// Records the checkpoint's credit as the credit after recovery; the event's time is not set here.
EventRecord RecoveryEvent(const Checkpoint& c, std::string detail) {
    EventRecord event;
    event.kind = LETTERED("Events", "recovery");
    event.detail = std::move(detail);
    event.creditAfter = c.credit;
    return event;
}

// The game that was on, ended as a quit would have ended it: its table money
// in the credit.
std::optional<GameRecord> CutShort(GameWatch watch, GameState s, JournalTime time) {
    // Ends the game as a quit would, putting its table money into the credit, then passes a Close
    // step that leaves that state unchanged through the watch. When the watch yields no finished
    // game, nothing is recorded.
    s.credit = QuitValue(s);
    const Step close{StepKind::Close, 0, s, FactsOfStep(s, s)};
    auto finished = WatchStep(watch, close, s, true, time);
    if (!finished) return std::nullopt;
    return finished->record;
}

}  // namespace

Recovered RecoverLastRun(Database& db, Machine& m) {
    std::optional<LastRun> run = FindLastRun(db);
    // With no last run found, the Recovered is empty: no hand back and no event.
    if (!run) return {};
    const Checkpoint& c = run->checkpoint;
    const bool running = run->ending == "running";
    // A window or session close counts only when its checkpoint held a hand, so a window close
    // between hands returns empty from the next check.
    const bool kept = (run->ending == "window" || run->ending == "session") && c.hand;
    if (!running && !kept) return {};
    // Checked only for runs that never ended. A checkpoint with no save fingerprint never counts
    // as moved on.
    const bool saveMovedOn = running && run->save && *run->save != SaveFingerprint(m);
    Machine stood;
    // An empty watch means the checkpoint's machine text could not be rebuilt.
    const std::optional<GameWatch> watch = RestoreMachine(c.machine, stood);
    if (c.hand && watch && !saveMovedOn) {
        // The revision keeps rising past the current one, so the renderer cannot take the restored
        // screen for one it already drew.
        const std::uint64_t revision = m.screen.revision;
        m.state = stood.state;
        m.screen = std::move(stood.screen);
        m.screen.revision = revision + 1;  // all of it is new to the renderer
        // takenOver is set to this run, and the run is not marked recovered on this path.
        Recovered back{true, *watch, run->runId,
                       RecoveryEvent(c, running ? "the hand in play came back as it stood"
                                                : "the hand kept at the close came back")};
        if (back.watch.game) back.watch.game->resumed = true;
        m.platform->ShowLettered(HandBackText(*run, m.state), "Quibo", MessageButtons::Ok);
        return back;
    }
    Recovered done;
    // A save that moved on is left untouched. Otherwise the money is restored, and handLost is
    // true when the checkpoint held a hand that could not come back.
    done.event =
        RecoveryEvent(c, saveMovedOn ? "the save was newer than the history: nothing was restored"
                                     : RestoreMoney(m, c, c.hand));
    std::optional<GameRecord> cutShort;
    // A cut-short game is recorded only when the machine text was rebuilt.
    if (watch) cutShort = CutShort(*watch, stood.state, c.time);
    // If MarkRecovered throws, the transaction's destructor rolls the change back.
    Transaction transaction(db);
    MarkRecovered(db, run->runId, cutShort);
    transaction.Commit();
    return done;
}

}  // namespace quibo
