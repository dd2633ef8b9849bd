/*
 * Ties the journal to the machine's life. StartWithJournal opens the file, recovers the last run,
 * runs the start-up and begins a run with a writer. Each step is then looked at before and after
 * the engine moves. Follow gathers the step's lockout change, notices, finished and audited game,
 * top-up, checkpoint and end into one StepWrite. The Journal holds the watch, the last recorded
 * RestartView, and the ended flag that stops all writes once the end is recorded. JournalClose
 * either keeps a hand in play through a flushed write, or quits as any other step.
 */
#include "journal/journal.h"

#include "control/key_codes.h"
#include "core/game_facts.h"
#include "core/lettered.h"
#include "journal/game_audit.h"
#include "journal/journal_file.h"
#include "journal/machine_snapshot.h"
#include "journal/recovery.h"
#include "journal/run_events.h"
#include "journal/save_fingerprint.h"
#include "storage/start_up.h"

namespace quibo {

namespace {

JournalTime Now(const Journal& j) {
    // A clock set on the journal replaces system time for every time it records.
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
    const bool counting =
        s.collectActive == 1 || s.bonusActive == 1 || s.nPoolPaying == 1 || s.wPoolPaying == 1;
    // While any count runs, the stake reads -1, so counting ticks alone do not call for
    // checkpoints.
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

// Hands the step's writes over, and tells the player of a failure once.
void Write(Journal& j, Machine& m, StepWrite step) {
    // An empty step is not submitted, but a notice left by an earlier failure is still shown.
    if (!step.Empty()) j.writer->Submit(std::move(step), Played(j));
    if (auto notice = j.writer->TakeNotice())
        m.platform->ShowLettered(*notice, "Quibo", MessageButtons::Ok);
}

void TellFindings(Journal& j, Machine& m, const std::vector<AuditFinding>& findings) {
    // Only the first finding of the first game with findings is shown this run; later findings go
    // to the events alone.
    if (j.findingsTold) return;
    j.findingsTold = true;
    const AuditFinding& f = findings.front();
    m.platform->ShowLettered(
        {LETTERED("Message",
                  "Quibo's audit of the game just played does not add up: %1 should be %2 but is "
                  "%3. The finding is kept in the game history; the game plays on."),
         {f.what, NumberText(f.expected), NumberText(f.found)}},
        "Quibo", MessageButtons::Ok);
}

// Wrong codes in a row lock the codes out; a right one clears the count.
// True when the lockout moved.
bool FollowCodeLockout(Journal& j, const Machine& m, const Step& done, JournalTime now) {
    const CodeLockout was = j.lockout;
    for (const MachineNotice& notice : m.notices)
        if (notice.kind == NoticeKind::WrongCode) j.lockout = AfterWrongCode(j.lockout, now);
    // A step that opens the dialog (stage 0 to 1) clears the lockout.
    if (done.before.dialogStage == 0 && m.state.dialogStage == 1) j.lockout = {};
    return j.lockout != was;
}

void Follow(Journal& j, Machine& m, const Step& done, std::string_view ending) {
    const JournalTime now = Now(j);
    StepWrite step;
    if (FollowCodeLockout(j, m, done, now)) step.lockout = j.lockout;
    TakeNotices(m, now, step.events);
    // Every finished game is audited; its findings go both into its own write and into the events.
    if (auto finished = WatchStep(j.watch, done, m.state, m.ended, now)) {
        std::vector<AuditFinding> findings = AuditGame(*finished);
        if (!findings.empty()) TellFindings(j, m, findings);
        AddFindingEvents(findings, now, step.events);
        step.games.push_back(
            {std::move(finished->record), std::move(findings), finished->judgedSeq});
    }
    // The dialog is the only step that adds credit: the operator's top-up.
    if (done.kind == StepKind::Dialog && m.state.credit > done.before.credit) {
        step.topUps.push_back({now, m.state.credit - done.before.credit});
        step.events.push_back(CreditEvent(now, LETTERED("Events", "credit added"), "",
                                          done.before.credit, m.state.credit));
    }
    const RestartView view = ViewOf(m.state);
    // A checkpoint is due when the view moved, when anything else is written, or at the end. The
    // recorded view moves only with it.
    if (view != j.recorded || !step.Empty() || m.ended) {
        step.checkpoint = CheckpointOf(m, j.watch, now);
        j.recorded = view;
    }
    if (m.ended) {
        step.end = RunEnd{now, std::string(ending), SaveFingerprint(m)};
        step.events.push_back(CreditEvent(now, LETTERED("Events", "run ended"), std::string(ending),
                                          std::nullopt, QuitValue(m.state)));
        j.ended = true;
    }
    Write(j, m, std::move(step));
}

// The game in play is the hand judged: drawn with those cards, stake and holds.
bool IsGameInPlay(const GameWatch& w, const JudgedHand& hand) {
    // Only a drawn hand can match, and only one judged hand per game: a set judgedSeq blocks
    // another link.
    if (!w.game || !w.game->drawn || w.judgedSeq) return false;
    const GameRecord& g = *w.game;
    return g.dealt == hand.dealt && g.stake == hand.stake && g.held == hand.held;
}

// The end a step records, should it end the program.
std::string_view EndingOf(const Step& step) {
    // Esc ends as "esc"; any other step that ends the program, as "game".
    return step.kind == StepKind::Key && step.key == kKeyEsc ? "esc" : "game";
}

void BeginRun(Journal& j, Machine& m, const Recovered& recovered, JournalWrites writes,
              std::vector<EventRecord> events) {
    j.watch = recovered.watch;
    j.lockout = ReadCodeLockout(j.db);
    j.playing = std::chrono::steady_clock::now();
    j.recorded = ViewOf(m.state);
    // An ended machine begins no run, so it gets no writer.
    if (m.ended) return;
    const JournalTime started = Now(j);
    try {
        j.writer = std::make_unique<JournalWriter>(
            OpenJournalForWriting(m.saveFolder),
            RunStart{started, SaveFingerprint(m), recovered.takenOver, j.gamesKept}, writes);
    } catch (const SqlError& e) {
        // If the writer cannot open, the reading connection is closed too, and nothing is recorded
        // this run.
        j.db = {};
        m.platform->ShowLettered(JournalUnavailable(e), "Quibo", MessageButtons::Ok);
        return;
    }
    StepWrite first;
    first.checkpoint = CheckpointOf(m, j.watch, started);
    first.events = std::move(events);
    if (recovered.event) first.events.push_back(*recovered.event);
    first.events.push_back(
        CreditEvent(0, LETTERED("Events", "run started"), "", std::nullopt, QuitValue(m.state)));
    TakeNotices(m, 0, first.events);
    for (EventRecord& event : first.events)
        event.time = started;
    Write(j, m, std::move(first));
}

}  // namespace

JournalTime SystemTime() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void StartWithJournal(Journal& j, Machine& m, JournalWrites writes) {
    JournalOpening opening = OpenJournalFile(m.saveFolder);
    j.db = std::move(opening.db);
    if (opening.notice) m.platform->ShowLettered(*opening.notice, "Quibo", MessageButtons::Ok);
    // Their times are the run's start, once it has one.
    std::vector<EventRecord> events;
    // An empty name means no file was moved aside.
    if (!opening.setAsideAs.empty())
        events.push_back(
            Event(0, LETTERED("Events", "journal set aside"), "kept as " + opening.setAsideAs));
    Recovered recovered;
    if (j.db.IsOpen()) {
        try {
            if (auto changed = SaveChangedOutside(j.db, m, 0)) events.push_back(*changed);
            recovered = RecoverLastRun(j.db, m);
        } catch (const SqlError& e) {
            j.db = {};
            m.platform->ShowLettered(JournalUnavailable(e), "Quibo", MessageButtons::Ok);
        }
    }
    // A hand brought back skips the start-up, loading only the operator's settings.
    if (recovered.handBack)
        LoadOperatorSettings(m);
    else
        RunStartUp(m);
    if (j.db.IsOpen()) BeginRun(j, m, recovered, writes, std::move(events));
}

Step LookBeforeStep(const Machine& m, StepKind kind, int key) {
    return {kind, key, m.state, {}};
}

void FinishStep(Step& step, const Machine& m) {
    step.facts = FactsOfStep(step.before, m.state);
}

void JournalFollowStep(Journal& j, Machine& m, const Step& step) {
    // Once the run's end is recorded, nothing that follows may move it.
    if (j.writer && !j.ended)
        Follow(j, m, step, EndingOf(step));
    else
        FollowCodeLockout(j, m, step, Now(j));
    m.notices.clear();  // none is kept for a journal that cannot take it
}

void JournalJudgedHand(Journal& j, Machine& m, JudgedHand hand) {
    if (!j.writer || j.ended) return;
    hand.time = Now(j);
    // This run's judged hands are numbered from 1.
    const std::int64_t seq = ++j.handsJudged;
    if (IsGameInPlay(j.watch, hand)) j.watch.judgedSeq = seq;
    StepWrite step;
    step.judged.push_back({std::move(hand), seq});
    Write(j, m, std::move(step));
}

void JournalStep(Journal* j, Machine& m, StepKind kind, int key,
                 const std::function<void()>& moveEngine) {
    if (m.ended) return;
    // Without a journal the engine still moves, and its notices are dropped.
    if (!j) {
        moveEngine();
        m.notices.clear();
        return;
    }
    Step step = LookBeforeStep(m, kind, key);
    moveEngine();
    FinishStep(step, m);
    JournalFollowStep(*j, m, step);
}

JournalTime CodeLockedFor(const Journal& j) {
    return LockedFor(j.lockout, Now(j));
}

bool JournalClose(Journal& j, Machine& m, std::string_view ending,
                  const std::function<void()>& tellKept) {
    if (m.ended) return false;
    // Keeping the hand needs a hand in play and a writer that has not recorded the end yet.
    if (HandInPlay(m.state) && j.writer && !j.ended) {
        const JournalTime now = Now(j);
        StepWrite keep;
        keep.checkpoint = CheckpointOf(m, j.watch, now);
        keep.end = RunEnd{now, std::string(ending), ""};  // the save is written after it
        keep.events.push_back(CreditEvent(now, LETTERED("Events", "run ended"),
                                          std::string(ending) + ", hand kept", std::nullopt,
                                          QuitValue(m.state)));
        Write(j, m, std::move(keep));
        // The hand stays on the table only once the journal holds it.
        if (j.writer->Flush()) {
            j.ended = true;
            if (tellKept) tellKept();
            SaveAndQuitKeepingTheHand(m);
            return true;
        }
    }
    // The ordinary close: the state before SaveAndQuit is looked at, then the step is followed
    // with the given ending.
    Step close = LookBeforeStep(m, StepKind::Close, 0);
    SaveAndQuit(m);
    FinishStep(close, m);
    if (j.writer && !j.ended) Follow(j, m, close, ending);
    return false;
}

}  // namespace quibo
