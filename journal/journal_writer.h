// Writing a run's steps to the journal, in order: each handed-over step's
// games, top-ups, checkpoint and end go in as one transaction with a full
// sync, on a connection of the writer's own. In the background (the game
// window) the sync never holds up a tick or a key press; inline (replay, the
// soak, tests) a step is written before the next one runs. A write that
// fails keeps all it held for the next one, so a lock held for a moment by
// another program loses nothing; the failure is told once a spell.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "core/lettered_message.h"
#include "journal/journal_store.h"
#include "journal/sqlite_db.h"

namespace quibo {

enum class JournalWrites { Inline, Background };

// What the run's row needs when it is first written.
struct RunStart {
    JournalTime started = 0;
    std::string save;  // the save file's fingerprint as the run found it
    std::optional<std::int64_t> takesOver;
    std::int64_t gamesKept = kGamesKept;
};

class JournalWriter {
public:
    JournalWriter(Database db, RunStart run, JournalWrites writes);
    JournalWriter(const JournalWriter&) = delete;
    JournalWriter& operator=(const JournalWriter&) = delete;
    // Writes what is still handed over, then stops.
    ~JournalWriter();

    // `played`: the run's milliseconds on a steady clock so far.
    void Submit(StepWrite step, std::int64_t played);
    // Waits for every step handed over; true when all of it is written.
    bool Flush();
    // Why the writes fail, once per spell of failures; none otherwise.
    std::optional<LetteredMessage> TakeNotice();

private:
    void Loop();
    // Writes the steps taken over so far; on the writing thread only.
    void WriteDue();

    Database db_;
    RunStart run_;
    std::int64_t runId_ = 0;
    // Shared with the writing thread, under mutex_.
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    StepWrite handedOver_;
    std::int64_t played_ = 0;
    bool writing_ = false, stopping_ = false, written_ = true;
    std::optional<LetteredMessage> notice_;
    // The writing thread's own.
    StepWrite due_;
    bool failing_ = false;
    std::thread thread_;
};

}  // namespace quibo
