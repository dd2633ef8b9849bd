/*
 * Builds the journal's record of a judged hand from a trainer session. It copies the cards, stake
 * and holds, takes the first of the session's holds as the best, and keeps each per-unit worth
 * both as exact text and as a double.
 */
#include "ui/judged_hand.h"

namespace quibo {

namespace {

PerUnit PerUnitOf(const Fraction& value) {
    return {FractionText(value), ToDouble(value)};
}

}  // namespace

JudgedHand JudgedHandOf(const TrainerSession& session) {
    const TrainerVerdict& verdict = *session.verdict;
    const HoldValue& best = session.values->holds[0];
    JudgedHand hand;
    hand.stake = session.stake;
    hand.dealt = session.cards;
    hand.held = verdict.held;
    hand.best = best.marks;
    hand.suggested = session.values->suggested;
    hand.bestPerUnit = PerUnitOf(best.perUnit);
    hand.keptPerUnit = PerUnitOf(verdict.heldPerUnit);
    hand.costPerUnit = PerUnitOf(verdict.costPerUnit);
    // As the session counts the run's grade, so the all-time one adds up alike.
    hand.bestInCredits = hand.bestPerUnit.value * session.stake;
    // Kept credits are the per-unit double times the stake, so 0.5 at stake 4 gives 2. The cost in
    // credits comes straight from the verdict.
    hand.keptInCredits = hand.keptPerUnit.value * session.stake;
    hand.costInCredits = ToDouble(verdict.costInCredits);
    hand.mistake = verdict.mistake;
    hand.major = verdict.major;
    return hand;
}

}  // namespace quibo
