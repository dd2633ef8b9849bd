/*
 * Checks the money across a crash in two stages. First, the journal's newest checkpoint must match
 * the machine at the crash, comparing only the sum of quit value and W pool. Then the restart is
 * checked. If the checkpoint held a hand, the same hand must come back with the same quit value
 * and pool. If not, the save must hold the checkpoint's credit, pool and history with no stake, or
 * a fresh game when the credit is too small to keep. Each check returns a message, or an empty
 * text when it holds.
 */
#include "tools/soak/crash_recovery.h"

#include "core/game_facts.h"
#include "journal/game_watch.h"
#include "storage/start_up.h"

namespace quibo::soak {
namespace {

// Formats one side of a comparison, for example "quit value 120 and W pool 30".
std::string Money(const char* what, long long value, long long wPool) {
    return std::string(what) + " " + std::to_string(value) + " and W pool " + std::to_string(wPool);
}

// Every step that moves money writes a checkpoint, and a W pool being paid
// moves money between the pool and the table: only their sum is fixed.
std::string CheckpointBehind(const GameState& s, const Checkpoint& c) {
    // Example: a checkpoint with credit 100 and W pool 50 matches a machine with quit value 120
    // and W pool 30, since both sums are 150.
    if (c.credit + c.wPool == QuitValue(s) + s.wPool) return {};
    return "the journal's checkpoint holds " + Money("quit value", c.credit, c.wPool) +
           " but the machine had " + Money("quit value", QuitValue(s), s.wPool) +
           ": a step moved money without being recorded";
}

std::string HandBack(const Checkpoint& c, const GameState& s) {
    if (!HandInPlay(s)) return "the checkpoint held a hand in play, the restart brought none back";
    if (QuitValue(s) == c.credit && s.wPool == c.wPool) return {};
    return "the hand came back with " + Money("quit value", QuitValue(s), s.wPool) +
           ", the checkpoint held " + Money("quit value", c.credit, c.wPool);
}

std::string MoneyBack(const Checkpoint& c, const GameState& s) {
    // Below kLeastSavedCredit the checkpoint's money is not kept. The expected save is then
    // kFreshCredit, an empty W pool and an empty history.
    const bool kept = c.credit >= kLeastSavedCredit;
    const long long credit = kept ? c.credit : kFreshCredit;
    const long long wPool = kept ? c.wPool : 0;
    const HistoryCards history = kept ? c.history : HistoryCards{};
    if (s.credit == credit && s.wPool == wPool && s.stake == 0 && HistoryOf(s) == history)
        return {};
    return "the restart left " + Money("credit", s.credit, s.wPool) + ", stake " +
           std::to_string(s.stake) + (HistoryOf(s) == history ? "" : ", a changed history") +
           "; expected " + Money("credit", credit, wPool) + " from the checkpoint's " +
           Money("quit value", c.credit, c.wPool);
}

}  // namespace

std::string CrashLedger(const GameState& beforeCrash, const Checkpoint& checkpoint,
                        const GameState& restarted) {
    // The checkpoint is checked first. If it already lagged the machine, comparing the restart
    // with it would blame recovery for a step the journal never recorded.
    if (std::string wrong = CheckpointBehind(beforeCrash, checkpoint); !wrong.empty()) return wrong;
    return checkpoint.hand ? HandBack(checkpoint, restarted) : MoneyBack(checkpoint, restarted);
}

}  // namespace quibo::soak
