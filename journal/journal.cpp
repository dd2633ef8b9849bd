#include "journal/journal.h"

#include "control/key_codes.h"
#include "core/hand_in_play.h"
#include "journal/game_audit.h"
#include "journal/journal_file.h"
#include "journal/machine_snapshot.h"
#include "journal/recovery.h"
#include "journal/save_fingerprint.h"
#include "storage/start_up.h"

namespace quibo {

namespace {

JournalTime Now(const Journal& j) {
    return j.clock ? j.clock() : SystemTime();
}

// Time played counts on a steady clock: setting the wall clock moves neither.
std::int64_t Played(const Journal& j) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 j.playing)
        .count();
}

RestartView ViewOf(const GameState& s) {
    RestartView v;
    // A W pool being paid moves into the table a step a tick: the sum stays.
    v.quitValue = QuitValue(s) + (s.wPoolPaying == 1 ? s.wPool : 0);
    v.wPool = s.wPoolPaying == 1 ? -1 : s.wPool;
    const bool counting = s.collectActive == 1 || s.bonusActive == 1 || s.nPoolPaying == 1 ||
                          s.wPoolPaying == 1;
    v.stake = counting ? -1 : s.stake;
    v.history = HistoryOf(s);
    v.hand = HandInPlay(s);
    v.cards = HandCardsOf(s);
    for (int p = 1; p <= 5; ++p)
        v.holds[p - 1] = HoldFlag(s, p);
    v.handPhase = s.handPhase;
    return v;
}

Checkpoint CheckpointOf(const Machine& m, const GameWatch& watch, JournalTime time) {
    const GameState& s = m.state;
    return {time, QuitValue(s), s.wPool, HistoryOf(s), HandInPlay(s), MachineSnapshot(m, watch)};
}

std::string StoppedText(const SqlError& error) {
    return "The game history (" + std::string(kJournalFileName) + ") " + JournalFailure(error) +
           ". The game plays on and keeps its credit as always; Quibo holds on to what it could "
           "not record and tries again as you play.";
}

// Writes what is due. A failure keeps it all for the next step; the player
// is told once, and the retries wait for no lock, so play never stalls.
bool Write(Journal& j, Machine& m) {
    try {
        if (j.runId == 0 && j.unwritten.checkpoint) {
            j.runId = InsertRun(j.db, j.started, *j.unwritten.checkpoint, j.save, j.takesOver);
            j.unwritten.checkpoint.reset();
        }
        if (j.runId != 0 && !j.unwritten.Empty())
            WriteStep(j.db, j.runId, j.unwritten, Played(j), j.gamesKept);
        j.unwritten = {};
        if (j.failing) sqlite3_busy_timeout(j.db.Handle(), kJournalBusyMilliseconds);
        j.failing = false;
        return true;
    } catch (const SqlError& e) {
        if (!j.failing) {
            sqlite3_busy_timeout(j.db.Handle(), 0);
            m.platform->ShowMessage(StoppedText(e), "Quibo", MessageButtons::Ok);
        }
        j.failing = true;
        return false;
    }
}

void TellFindings(Journal& j, Machine& m, const std::vector<AuditFinding>& findings) {
    if (j.findingsTold) return;
    j.findingsTold = true;
    const AuditFinding& f = findings.front();
    m.platform->ShowMessage("Quibo's audit of the game just played does not add up: " + f.what +
                                " should be " + NumberText(f.expected) + " but is " +
                                NumberText(f.found) +
                                ". The finding is kept in the game history; the game plays on.",
                            "Quibo", MessageButtons::Ok);
}

void Follow(Journal& j, Machine& m, StepKind kind, int key, std::string_view ending) {
    const JournalTime now = Now(j);
    const GameState& before = j.seen;
    if (auto finished = WatchStep(j.watch, before, m.state, m.ended, kind, key, now)) {
        std::vector<AuditFinding> findings = AuditGame(*finished);
        if (!findings.empty()) TellFindings(j, m, findings);
        j.unwritten.games.push_back({std::move(finished->record), std::move(findings)});
    }
    // The dialog is the only step that adds credit: the operator's top-up.
    if (kind == StepKind::Dialog && m.state.credit > before.credit)
        j.unwritten.topUps.push_back({now, m.state.credit - before.credit});
    const RestartView view = ViewOf(m.state);
    if (view != j.recorded || !j.unwritten.Empty() || m.ended) {
        j.unwritten.checkpoint = CheckpointOf(m, j.watch, now);
        j.recorded = view;
    }
    if (m.ended) {
        j.unwritten.end = RunEnd{now, std::string(ending)};
        j.ended = true;
    }
    j.seen = m.state;
    if (!j.unwritten.Empty()) Write(j, m);
}

void Step(Journal& j, Machine& m, StepKind kind, int key, std::string_view ending,
          const std::function<void()>& step) {
    // Once the run's end is recorded, nothing that follows may move it.
    const bool following = j.db.IsOpen() && !j.ended;
    step();
    if (following) Follow(j, m, kind, key, ending);
}

void BeginRun(Journal& j, Machine& m, const Recovered& recovered) {
    j.seen = m.state;
    j.watch = recovered.watch;
    j.takesOver = recovered.takenOver;
    j.save = SaveFingerprint(m);
    j.started = Now(j);
    j.playing = std::chrono::steady_clock::now();
    j.recorded = ViewOf(m.state);
    if (m.ended) return;
    j.unwritten.checkpoint = CheckpointOf(m, j.watch, j.started);
    Write(j, m);
}

}  // namespace

JournalTime SystemTime() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void StartWithJournal(Journal& j, Machine& m) {
    JournalOpening opening = OpenJournalFile(m.saveFolder);
    j.db = std::move(opening.db);
    if (!opening.notice.empty())
        m.platform->ShowMessage(opening.notice, "Quibo", MessageButtons::Ok);
    Recovered recovered;
    if (j.db.IsOpen()) {
        try {
            recovered = RecoverLastRun(j.db, m);
        } catch (const SqlError& e) {
            j.db = {};
            m.platform->ShowMessage(JournalUnavailable(JournalFailure(e)), "Quibo",
                                    MessageButtons::Ok);
        }
    }
    if (recovered.handBack)
        LoadOperatorSettings(m);
    else
        RunStartUp(m);
    if (j.db.IsOpen()) BeginRun(j, m, recovered);
}

void JournalStep(Journal& j, Machine& m, StepKind kind, int key,
                 const std::function<void()>& step) {
    Step(j, m, kind, key, kind == StepKind::Key && key == kKeyEsc ? "esc" : "game", step);
}

bool JournalClose(Journal& j, Machine& m, std::string_view ending) {
    if (m.ended) return false;
    if (HandInPlay(m.state) && j.db.IsOpen() && !j.ended) {
        const JournalTime now = Now(j);
        j.unwritten.checkpoint = CheckpointOf(m, j.watch, now);
        j.unwritten.end = RunEnd{now, std::string(ending)};
        if (Write(j, m)) {
            j.ended = true;
            SaveAndQuitKeepingTheHand(m);
            return true;
        }
        j.unwritten.end.reset();
    }
    Step(j, m, StepKind::Close, 0, ending, [&] { SaveAndQuit(m); });
    return false;
}

}  // namespace quibo
