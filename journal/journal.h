// The journal of a running machine: it opens before the start-up, deals with
// a last run that did not end with a quit, begins a run, and follows every
// step (a key press, a tick, an action in the operator's dialog, the
// window's close), never changing the machine.
//
// At every step that changes the quit value (the credit with the money on
// the table), the W pool, the double-up history, a stake being placed, or the
// cards and holds of a hand in play, it writes the run's checkpoint: that
// money, and the whole machine with the game in progress. Each step is one
// transaction with a full sync, its finished games (audited) and top-ups
// included. The game window and quibo-cli replay --journal call the same
// procedures, so both keep the same history.
//
// The writes go through a JournalWriter (journal_writer.h): in the
// background for the game window, inline elsewhere; a failure is told once
// and nothing is dropped. A journal that cannot be opened says so once and
// falls silent; the game and its save go on as always.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/machine.h"
#include "journal/game_watch.h"
#include "journal/journal_store.h"
#include "journal/journal_writer.h"
#include "journal/sqlite_db.h"

namespace quibo {

// What a restart needs, seen in a state: when it changes, a checkpoint is due.
struct RestartView {
    Money quitValue = 0;
    Money wPool = 0;
    Money stake = 0;  // while staking only: a count moves it without moving the money
    HistoryCards history{};
    bool hand = false;
    HandCards cards{};
    std::array<Whole, 5> holds{};
    Whole handPhase = 0;
    bool operator==(const RestartView&) const = default;
};

struct Journal {
    Database db;                         // for reading; closed: nothing is recorded this run
    std::function<JournalTime()> clock;  // the system's clock unless a test sets one
    std::int64_t gamesKept = kGamesKept;
    std::unique_ptr<JournalWriter> writer;  // none until the run has begun
    GameWatch watch;
    RestartView recorded;  // what the newest checkpoint holds
    std::chrono::steady_clock::time_point playing = std::chrono::steady_clock::now();
    bool findingsTold = false;     // an audit finding has been told this run
    bool ended = false;            // the run's end is recorded once
    std::int64_t handsJudged = 0;  // this run's, numbering them for their games
    CodeLockout lockout;           // as the journal keeps it, or this run's alone without one
};

JournalTime SystemTime();

// Opens the save folder's journal (telling the player of any trouble with
// it), deals with the last run, runs the start-up unless a hand came back,
// and begins a run from the state that leaves, its steps written as asked.
void StartWithJournal(Journal& j, Machine& m, JournalWrites writes = JournalWrites::Inline);

// A step in two looks: what it is and the state before the engine moves,
// then what it did once it has moved.
Step LookBeforeStep(const Machine& m, StepKind kind, int key);
void FinishStep(Step& step, const Machine& m);

// Records what a finished step changed or finished. Once the run's end is
// recorded (the program ended), nothing that follows is recorded.
void JournalFollowStep(Journal& j, Machine& m, const Step& step);

// A hand the trainer judged, written as a step of its own and linked to the
// game in play when that is the hand judged (the journal writes the game
// once it is over). Its time is the journal's clock's. Nothing once the run's
// end is recorded, or without a journal.
void JournalJudgedHand(Journal& j, Machine& m, JudgedHand hand);

// How long the window still refuses access codes, on the journal's clock.
JournalTime CodeLockedFor(const Journal& j);

// The headless step: nothing once the machine has ended; else the engine
// moves, and the step is recorded when there is a journal.
void JournalStep(Journal* j, Machine& m, StepKind kind, int key,
                 const std::function<void()>& moveEngine);

// The window's close ("window") or the desktop's end ("session"): between
// hands a quit as Esc is; during a hand the hand is kept for the next start
// when the journal could write it (`tellKept` runs then, before the program
// ends), else its money returns as at any quit. True when the hand was kept.
bool JournalClose(Journal& j, Machine& m, std::string_view ending,
                  const std::function<void()>& tellKept = {});

}  // namespace quibo
