/*
 * Follows one watched hand from its deal through the choice of holds to the draw, and keeps the
 * run's tallies. The hold values and the marks at the draw may arrive in either order: WatchState
 * or JudgeDraw notes the marks, TakeValues or WatchLaidOutHand supplies the values, and the
 * verdict is made only when both are present. A deal counter tags each valuation request so that
 * an answer arriving after the next deal is rejected.
 */
#include "trainer/trainer_session.h"

#include "core/game_facts.h"

namespace quibo {

namespace {

// Scales a per-unit fraction by the stake: a cost of 1/40 at stake 5 becomes 1/8 of a credit.
Fraction AtStake(const Fraction& perUnit, int stake) {
    return Reduced(perUnit.numerator * stake, perUnit.denominator);
}

// Once both the worth of the holds and the holds themselves are known.
void Judge(TrainerSession& session) {
    // Returning while a verdict exists keeps a hand from being counted twice when both paths reach
    // here.
    if (!session.values || !session.held || session.verdict) return;
    const HoldValues& values = *session.values;
    TrainerVerdict verdict;
    verdict.held = *session.held;
    verdict.heldPerUnit = WorthOf(values, verdict.held);
    verdict.costPerUnit = CostAgainstBest(values, verdict.held);
    verdict.costInCredits = AtStake(verdict.costPerUnit, session.stake);
    verdict.mistake = verdict.costPerUnit.numerator > 0;
    // Major needs a cost strictly above majorLine: at the default 0.05, a cost of exactly 0.05 is
    // a mistake but not major.
    verdict.major = verdict.mistake && ToDouble(verdict.costPerUnit) > session.majorLine;
    session.verdict = verdict;
    session.handsJudged += 1;
    session.bestInCredits += ToDouble(values.holds[0].perUnit) * session.stake;
    session.keptInCredits += ToDouble(verdict.heldPerUnit) * session.stake;
    if (!verdict.mistake) return;
    session.mistakes += 1;
    if (verdict.major) session.majorMistakes += 1;
    session.costInCredits += ToDouble(verdict.costInCredits);
}

// A new hand watched from its deal: nothing known of it yet.
void BeginHand(TrainerSession& session, const HandCards& cards, int stake) {
    session.deal += 1;
    session.watching = true;
    session.cards = cards;
    session.stake = stake;
    session.values.reset();
    session.held.reset();
    session.verdict.reset();
    session.warning.reset();
    session.holding = 0;
}

}  // namespace

std::optional<ValuationRequest> WatchState(TrainerSession& session, const GameState& s) {
    const bool undrawn = session.watching && !session.held;
    // Open holds with no watched, undrawn hand mean a fresh deal (or the trainer just switched
    // on), so a new hand starts and its values are requested once.
    if (HoldsOpen(s) && !undrawn) {
        BeginHand(session, HandCardsOf(s), static_cast<int>(s.stake));
        session.holding = KeptMarks(s);
        return ValuationRequest{session.deal, session.cards, session.stake};
    }
    if (HoldsOpen(s) && undrawn) session.holding = KeptMarks(s);
    if (HandDrawn(s) && undrawn) {
        session.held = KeptMarks(s);
        Judge(session);
    }
    return std::nullopt;
}

void WatchLaidOutHand(TrainerSession& session, const HandCards& cards, int stake,
                      const HoldValues& values) {
    BeginHand(session, cards, stake);
    session.values = values;
}

void JudgeDraw(TrainerSession& session, int held) {
    if (!session.watching || session.held) return;
    session.held = held;
    Judge(session);
}

bool TakeValues(TrainerSession& session, std::uint64_t deal, const HoldValues& values) {
    if (!session.watching || deal != session.deal) return false;
    session.values = values;
    Judge(session);
    return true;
}

double ReturnKept(const TrainerSession& session) {
    // With no hand judged the best total is 0, and the ratio is taken as 1 instead of dividing by
    // zero.
    return session.bestInCredits > 0 ? session.keptInCredits / session.bestInCredits : 1;
}

TrainerMode NextTrainerMode(TrainerMode mode) {
    switch (mode) {
        case TrainerMode::Off:
            return TrainerMode::Coach;
        case TrainerMode::Coach:
            return TrainerMode::Tutor;
        case TrainerMode::Tutor:
            break;
    }
    return TrainerMode::Off;
}

std::optional<TutorWarning> HoldBackDraw(TrainerSession& session, int held, double limitPerUnit) {
    if (!session.watching || session.held || !session.values) return std::nullopt;
    // Asked again with the same holds: the player has heard and draws as held.
    if (session.warning && session.warning->held == held) return std::nullopt;
    const Fraction cost = CostAgainstBest(*session.values, held);
    // A cost exactly at the limit passes; only a larger one holds the draw back.
    if (!(ToDouble(cost) > limitPerUnit)) return std::nullopt;
    session.warning = TutorWarning{held, cost, AtStake(cost, session.stake)};
    return session.warning;
}

// With watching false, TakeValues rejects any late answer, and WatchState begins afresh at the
// next open holds.
void ForgetHand(TrainerSession& session) {
    session.watching = false;
    session.values.reset();
    session.held.reset();
    session.verdict.reset();
    session.warning.reset();
}

}  // namespace quibo
