#include "journal/game_watch.h"

#include "control/key_codes.h"
#include "core/double_up_states.h"
#include "core/sequence_steps.h"

namespace quibo {

namespace {

// Any counter but 0 keeps the card at the draw, a released 2 or 3 included.
FiveMarks HoldsOf(const GameState& s) {
    FiveMarks marks{};
    for (int p = 1; p <= 5; ++p)
        marks[p - 1] = HoldFlag(s, p) != 0;
    return marks;
}

bool TableIdle(const GameState& s) {
    return s.handPhase == 0 && s.stake == 0 && s.sequenceStep == kStepIdle && s.bonusActive == 0 &&
           s.collectActive == 0 && s.nPoolPaying == 0 && s.wPoolPaying == 0 &&
           s.doubleUpState == kDoubleUpOff;
}

int ArmingKey(int key) {
    if (key == kKeyDigit1) return 1;
    if (key == kKeyDigit5) return 5;
    return 3;
}

void WatchDoubleUp(GameWatch& w, const GameState& b, const GameState& a, int key) {
    GameRecord& g = *w.game;
    if (b.doubleUpState == kDoubleUpOff && a.doubleUpState == kDoubleUpArmed) {
        w.armed = DoubleUpRecord{};
        w.armed->key = ArmingKey(key);
        w.armed->risk = a.stake;
        return;
    }
    if (!(w.armed && b.doubleUpState == kDoubleUpArmed && a.doubleUpState != kDoubleUpArmed))
        return;
    DoubleUpRecord d = *w.armed;
    w.armed.reset();
    d.card = a.doubleUpCard;
    d.stakeAfter = a.stake;
    if (key == kKeyEnter || key == kKeySpace) {
        d.guess = key == kKeyEnter ? "small" : "big";
        d.outcome = a.stake == 0 ? "lost" : "won";
    } else {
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
    g.collected = a.credit - w.creditAfterStake - g.topUps;
    FinishedGame finished{std::move(g), w.wPoolUnitsBefore, a.wPoolUnits};
    w = GameWatch{};
    return finished;
}

}  // namespace

FiveCards HandCardsOf(const GameState& s) {
    FiveCards cards{};
    for (int p = 1; p <= 5; ++p)
        cards[p - 1] = Card(s, p);
    return cards;
}

HistoryCards HistoryOf(const GameState& s) {
    HistoryCards history{};
    for (int k = 1; k <= 7; ++k)
        history[k - 1] = History(s, k);
    return history;
}

std::optional<FinishedGame> WatchStep(GameWatch& w, const GameState& b, const GameState& a,
                                    bool ended, StepKind kind, int key, JournalTime now) {
    if (kind == StepKind::Key && b.handPhase == 0 && a.handPhase == 1 && a.stake > 0) {
        w = GameWatch{};
        w.game = GameRecord{};
        w.game->time = now;
        w.game->stake = a.stake;
        w.game->creditBefore = a.credit + a.stake;
        w.game->dealt = HandCardsOf(a);
        w.game->wPoolBefore = a.wPool;
        w.creditAfterStake = a.credit;
        w.wPoolUnitsBefore = a.wPoolUnits;
    }
    if (!w.game) return std::nullopt;
    GameRecord& g = *w.game;
    // The tick that ends the deal's slide evaluates the hand: its marks are
    // the machine's suggestion, before the player can press a hold key.
    if (kind == StepKind::Tick && b.slideActive == 1 && a.slideActive == 0 && a.handPhase == 1)
        g.suggested = HoldsOf(a);
    // The draw press fills the hand at once: a game cut short while the
    // drawn cards slide in still shows what was drawn.
    if (kind == StepKind::Key && b.handPhase == 1 && a.handPhase == 2) {
        g.held = HoldsOf(a);
        g.drawn = true;
        g.final = HandCardsOf(a);
    }
    if (kind == StepKind::Dialog) g.topUps += a.credit - b.credit;
    if (b.handPhase == 2 && a.handPhase == 0) {
        w.settled = true;
        g.final = HandCardsOf(a);
        g.handClass = a.handClass;
        g.win = a.stake;
        g.bonus = a.bonusActive == 1 ? a.bonusAmount : 0;
    }
    if (kind == StepKind::Key) WatchDoubleUp(w, b, a, key);
    if (b.nPoolPaying == 0 && a.nPoolPaying == 1) g.nPoolAward += a.nPoolPayout;
    if (b.wPoolPaying == 0 && a.wPoolPaying == 1) g.wPoolAward += a.wPool;
    if (w.settled && TableIdle(a)) return Finish(w, a, true);
    if (ended) return Finish(w, a, false);
    return std::nullopt;
}

}  // namespace quibo
