/*
 * Carries steps from the game thread to the journal. Submit merges each step into handedOver_
 * under mutex_, and WriteDue moves it into due_ and writes it. WriteDue runs on the writer's own
 * thread when woken through wake_, or at once on the caller's thread when the writer is inline.
 * Flush waits on idle_ until nothing is handed over or being written. A failed write keeps due_,
 * so the next WriteDue merges newer steps onto it and retries all of them; the first failure of a
 * spell turns off lock waiting and leaves one notice for TakeNotice.
 */
#include "journal/journal_writer.h"

#include <utility>

#include "journal/journal_file.h"

namespace quibo {

namespace {

// Later steps add their games, top-ups, judged hands and events; their
// checkpoint, end and lockout replace.
void Merge(StepWrite& into, StepWrite&& step) {
    for (AuditedGame& game : step.games)
        into.games.push_back(std::move(game));
    into.topUps.insert(into.topUps.end(), step.topUps.begin(), step.topUps.end());
    for (JudgedWrite& judged : step.judged)
        into.judged.push_back(std::move(judged));
    for (EventRecord& event : step.events)
        into.events.push_back(std::move(event));
    // Checkpoint, end and lockout are replaced only when the later step has one, so a step without
    // them keeps the earlier values.
    if (step.checkpoint) into.checkpoint = std::move(step.checkpoint);
    if (step.end) into.end = std::move(step.end);
    if (step.lockout) into.lockout = step.lockout;
}

LetteredMessage StoppedText(const SqlError& error) {
    if (JournalBusy(error))
        return {LETTERED("Message",
                         "The game history (%1) is in use by another program. The game plays on "
                         "and keeps its credit as always; Quibo holds on to what it could not "
                         "record and tries again as you play."),
                {kJournalFileName}};
    return {LETTERED("Message",
                     "The game history (%1) cannot be opened or written: %2. The game plays on "
                     "and keeps its credit as always; Quibo holds on to what it could not record "
                     "and tries again as you play."),
            {kJournalFileName, error.what()}};
}

}  // namespace

JournalWriter::JournalWriter(Database db, RunStart run, JournalWrites writes)
    : db_(std::move(db)), run_(std::move(run)) {
    // Without this thread, Submit writes inline and the destructor has nothing to join.
    if (writes == JournalWrites::Background) thread_ = std::thread([this] { Loop(); });
}

JournalWriter::~JournalWriter() {
    if (!thread_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    // Loop returns only once handedOver_ is empty, so the join waits for a last try of what is
    // still handed over.
    thread_.join();
}

void JournalWriter::Submit(StepWrite step, std::int64_t played) {
    {
        std::lock_guard lock(mutex_);
        Merge(handedOver_, std::move(step));
        played_ = played;
    }
    if (thread_.joinable())
        wake_.notify_one();
    else
        WriteDue();
}

bool JournalWriter::Flush() {
    std::unique_lock lock(mutex_);
    // Inline, Submit has already written before returning, so this does not wait.
    idle_.wait(lock, [this] { return handedOver_.Empty() && !writing_; });
    return written_;
}

std::optional<LetteredMessage> JournalWriter::TakeNotice() {
    std::lock_guard lock(mutex_);
    return std::exchange(notice_, std::nullopt);
}

void JournalWriter::Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !handedOver_.Empty(); });
        if (handedOver_.Empty()) return;  // stopping, and all handed over is tried
        lock.unlock();
        WriteDue();
        lock.lock();
    }
}

void JournalWriter::WriteDue() {
    std::int64_t played = 0;
    {
        std::lock_guard lock(mutex_);
        // handedOver_ is reset explicitly afterwards, since Merge only moves the elements out of
        // it.
        Merge(due_, std::move(handedOver_));
        handedOver_ = {};
        played = played_;
        writing_ = true;
    }
    std::optional<LetteredMessage> notice;
    try {
        // The run's row needs a checkpoint, so runId_ stays 0 and no step is written until a
        // checkpoint arrives.
        if (runId_ == 0 && due_.checkpoint) {
            runId_ = InsertRun(db_, run_.started, *due_.checkpoint, run_.save, run_.takesOver);
            // The checkpoint is now in the run's row, so WriteStep does not write it again. If
            // WriteStep then fails, the run row stays and only the rest is retried.
            due_.checkpoint.reset();
        }
        if (runId_ != 0 && !due_.Empty()) WriteStep(db_, runId_, due_, played, run_.gamesKept);
        due_ = {};
        // Back from a spell of failures: locks are waited for again.
        if (failing_) sqlite3_busy_timeout(db_.Handle(), kJournalBusyMilliseconds);
        failing_ = false;
    } catch (const SqlError& e) {
        // Retries wait for no lock, so a lock held for long never stalls the writes behind it.
        if (!failing_) {
            sqlite3_busy_timeout(db_.Handle(), 0);
            notice = StoppedText(e);
        }
        failing_ = true;
    }
    {
        std::lock_guard lock(mutex_);
        writing_ = false;
        // False only after a failed write left due_ holding work to retry.
        written_ = due_.Empty();
        if (notice) notice_ = std::move(notice);
    }
    idle_.notify_all();
}

}  // namespace quibo
