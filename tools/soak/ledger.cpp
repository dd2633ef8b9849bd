/*
 * Checks each kind of input against how much it may move the player's money. PlayersMoney is the
 * total: the credit, the stake, a bonus being counted, and pools being paid out. Each ledger works
 * out an expected change and hands it to Moved, which compares it with the actual change and
 * prints every meter on both sides. KeyLedger also checks that a pool award starts only when it is
 * earned.
 */
#include "tools/soak/ledger.h"

#include "control/key_codes.h"
#include "core/double_up_states.h"
#include "core/hand_class.h"
#include "storage/start_up.h"

namespace quibo::soak {
namespace {

constexpr long long kLeastSavedCredit = 30;
constexpr long long kLeastNPoolAward = 5000;
constexpr long long kLeastWPoolAward = 300;

long long PendingBonus(const GameState& s) {
    return s.bonusActive ? s.bonusAmount : 0LL;
}

long long PendingPools(const GameState& s) {
    // While the W pool is paying, the whole remaining pool counts as the player's pending money.
    return (s.nPoolPaying ? s.nPoolPayout : 0LL) + (s.wPoolPaying ? s.wPool : 0LL);
}

long long Pending(const GameState& s) {
    return PendingBonus(s) + PendingPools(s);
}

std::string Meters(const GameState& s) {
    return "credit " + std::to_string(s.credit) + " stake " + std::to_string(s.stake) + " bonus " +
           std::to_string(PendingBonus(s)) + " N pool paid " +
           std::to_string(s.nPoolPaying ? s.nPoolPayout : 0LL) + " W pool paid " +
           std::to_string(s.wPoolPaying ? s.wPool : 0LL);
}

// Empty when the money moved by `expected`; else both sides, meter by meter.
std::string Moved(const GameState& before, const GameState& after, long long expected,
                  const std::string& what) {
    long long moved = PlayersMoney(after) - PlayersMoney(before);
    if (moved == expected) return {};
    return what + " moved the money by " + std::to_string(moved) + " instead of " +
           std::to_string(expected) + " (" + Meters(before) + " -> " + Meters(after) + ")";
}

// A pool's award starts only when it is earned.
std::string PoolAwards(const GameState& before, const GameState& after) {
    // An N pool award is earned only with a stake of at least kLeastNPoolAward, and it must pay
    // out the whole pool.
    if (after.nPoolPaying == 1 && before.nPoolPaying == 0 &&
        (after.stake < kLeastNPoolAward || after.nPoolPayout != after.nPool))
        return "the N pool award began with stake " + std::to_string(after.stake) + ", payout " +
               std::to_string(after.nPoolPayout) + " of pool " + std::to_string(after.nPool);
    if (after.wPoolPaying == 1 && before.wPoolPaying == 0 && after.wPool < kLeastWPoolAward)
        return "the W pool award began at " + std::to_string(after.wPool);
    return {};
}

}  // namespace

long long PlayersMoney(const GameState& s) {
    return static_cast<long long>(s.credit) + s.stake + Pending(s);
}

std::string KeyLedger(const GameState& before, const GameState& after, int key) {
    // Awarding a pool moves money into the pending amount, so the expected change starts from how
    // much the pending pools grew.
    long long expected = PendingPools(after) - PendingPools(before);
    bool guess = before.doubleUpState == kDoubleUpArmed && (key == kKeyEnter || key == kKeySpace);
    if (guess) {
        bool small = key == kKeyEnter;
        // Rank 7 wins for both Enter and Space. Example: with a stake of 10, Enter with rank 3
        // expects +10, and Enter with rank 9 expects -10.
        bool won = small ? after.doubleUpRank <= 7 : after.doubleUpRank >= 7;
        expected += won ? before.stake : -before.stake;
    }
    std::string wrong = Moved(before, after, expected, "key " + std::to_string(key));
    return wrong.empty() ? PoolAwards(before, after) : wrong;
}

std::string TickLedger(const GameState& before, const GameState& after) {
    long long expected = 0;
    bool settled = before.handPhase == 2 && after.handPhase == 0;
    if (settled) {
        // The stake leaves the table and the win arrives, so the total moves by win minus stake,
        // plus any bonus the settlement started. Example: a stake of 10 at a multiplier of 3
        // expects +20, plus the new bonus.
        long long win = before.stake * kPayTable[PayRowOfClass(after.handClass)].multiplier;
        expected = win - before.stake + PendingBonus(after) - PendingBonus(before);
    }
    std::string wrong = Moved(before, after, expected, settled ? "the settling tick" : "a tick");
    if (!wrong.empty()) return wrong;
    // Even when the total is right, pending money may only grow when a hand is settled.
    if (Pending(after) > Pending(before) && !settled)
        return "a tick made money pending outside a settlement (" + Meters(before) + " -> " +
               Meters(after) + ")";
    return {};
}

std::string DialogLedger(const GameState& before, const GameState& after, bool closed) {
    // An amount counts as added only when the dialog was at stage 1, it closed, and the credit
    // changed.
    bool added = before.dialogStage == 1 && closed && after.credit != before.credit;
    return Moved(before, after, (added ? after.addAmount : 0) + Pending(after) - Pending(before),
                 "the operator dialog");
}

std::string ResumeLedger(const GameState& beforeEsc, const GameState& resumed) {
    // The W pool being paid keeps its rest in the pool, so it is left out of the credit. Example:
    // credit 20, stake 5 and a paying pool of 300 give 25. That is below 30, so a fresh game is
    // expected.
    long long credit = PlayersMoney(beforeEsc) - (beforeEsc.wPoolPaying ? beforeEsc.wPool : 0);
    bool kept = credit >= kLeastSavedCredit;
    bool history = true;
    // All seven history slots must survive. After a fresh game, every slot must be 0.
    for (int k = 1; k <= 7; ++k)
        history = history && History(resumed, k) == (kept ? History(beforeEsc, k) : 0);
    if (resumed.credit == (kept ? credit : kFreshCredit) &&
        resumed.wPool == (kept ? beforeEsc.wPool : 0) && resumed.stake == 0 && history)
        return {};
    return "Esc with " + Meters(beforeEsc) + ", W pool " + std::to_string(beforeEsc.wPool) +
           " resumed with credit " + std::to_string(resumed.credit) + " (expected " +
           std::to_string(kept ? credit : kFreshCredit) + "), stake " +
           std::to_string(resumed.stake) + ", W pool " + std::to_string(resumed.wPool) +
           (history ? "" : ", and a changed double-up history");
}

}  // namespace quibo::soak
