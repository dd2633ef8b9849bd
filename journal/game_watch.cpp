/*
 * Turns the stream of steps into game records. WatchStep opens a fresh GameWatch on a key press
 * that deals, then fills the record from each later step's facts and state. It hands the record
 * back through Finish when the table goes idle after settling, or when the program ends.
 * WatchDoubleUp keeps an armed double-up in the watch until a guessing key closes it into the
 * game's list. Finish resets the watch, so each game is returned once.
 */
#include "journal/game_watch.h"

#include "control/key_codes.h"

namespace quibo {

namespace {

// Key 1 arms with 1 and key 5 with 5; any other arming key counts as 3.
int ArmingKey(int key) {
    if (key == kKeyDigit1) return 1;
    if (key == kKeyDigit5) return 5;
    return 3;
}

void WatchDoubleUp(GameWatch& w, const StepFacts& facts, const GameState& a, int key) {
    GameRecord& g = *w.game;
    if (facts.doubleUpArmed) {
        w.armed = DoubleUpRecord{};
        w.armed->key = ArmingKey(key);
        w.armed->risk = a.stake;
        // Arming returns at once, so arming and guessing always take two separate key steps.
        return;
    }
    // A guess with nothing armed adds no record.
    if (!(w.armed && facts.guessed)) return;
    DoubleUpRecord d = *w.armed;
    w.armed.reset();
    d.card = a.doubleUpCard;
    d.stakeAfter = a.stake;
    if (key == kKeyEnter || key == kKeySpace) {
        d.guess = key == kKeyEnter ? "small" : "big";
        // The outcome is read from the stake after the guess: zero means the risk was lost.
        d.outcome = a.stake == 0 ? "lost" : "won";
    } else {
        // Any other guessing key records both guess and outcome as "none".
        d.guess = d.outcome = "none";
    }
    g.doubleUps.push_back(d);
}

FinishedGame Finish(GameWatch& w, const GameState& a, bool complete) {
    GameRecord g = std::move(*w.game);
    g.complete = complete;
    g.creditAfter = a.credit;
    g.wPoolAfter = a.wPool;
    g.historyAfter = HistoryOf(a);
    // Only money the game itself paid counts. With 100 credit after the stake, 160 at the end and
    // 20 topped up meanwhile, 40 was collected.
    g.collected = a.credit - w.creditAfterStake - g.topUps;
    FinishedGame finished{std::move(g), w.wPoolUnitsBefore, a.wPoolUnits, w.judgedSeq};
    w = GameWatch{};
    return finished;
}

}  // namespace

std::optional<FinishedGame> WatchStep(GameWatch& w, const Step& step, const GameState& a,
                                      bool ended, JournalTime now) {
    const StepFacts& facts = step.facts;
    const StepKind kind = step.kind;
    const int key = step.key;
    // A deal always starts over, dropping whatever game the watch still held.
    if (kind == StepKind::Key && facts.dealt) {
        w = GameWatch{};
        w.game = GameRecord{};
        w.game->time = now;
        w.game->stake = a.stake;
        // The state after the deal already has the stake taken off, so it is added back.
        w.game->creditBefore = a.credit + a.stake;
        w.game->dealt = HandCardsOf(a);
        w.game->wPoolBefore = a.wPool;
        w.game->tableBefore = TableBefore{HistoryOf(a), a.doubleUpCard, a.wPoolUnits};
        w.creditAfterStake = a.credit;
        w.wPoolUnitsBefore = a.wPoolUnits;
    }
    // Steps before the first deal are ignored.
    if (!w.game) return std::nullopt;
    GameRecord& g = *w.game;
    // The tick that ends the deal's slide evaluates the hand: its marks are
    // the machine's suggestion, before the player can press a hold key.
    if (kind == StepKind::Tick && facts.holdsOpened) g.suggested = KeptMarks(a);
    // The draw press fills the hand at once: a game cut short while the
    // drawn cards slide in still shows what was drawn.
    if (kind == StepKind::Key && facts.drawn) {
        g.held = KeptMarks(a);
        g.drawn = true;
        g.final = HandCardsOf(a);
    }
    if (kind == StepKind::Dialog) g.topUps += a.credit - step.before.credit;
    if (facts.settled) {
        w.settled = true;
        g.final = HandCardsOf(a);
        g.handClass = a.handClass;
        g.win = a.stake;
        g.bonus = facts.bonusCounted ? a.bonusAmount : 0;
    }
    if (kind == StepKind::Key) WatchDoubleUp(w, facts, a, key);
    if (facts.nPoolAwarded) g.nPoolAward += a.nPoolPayout;
    if (facts.wPoolAwarded) g.wPoolAward += a.wPool;
    // A game is complete only when idle follows settling; a settled game cut short by the end
    // still finishes as not complete.
    if (w.settled && facts.idle) return Finish(w, a, true);
    if (ended) return Finish(w, a, false);
    return std::nullopt;
}

}  // namespace quibo
