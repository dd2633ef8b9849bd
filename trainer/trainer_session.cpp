#include "trainer/trainer_session.h"

#include "core/game_facts.h"

namespace quibo {

namespace {

// Once both the worth of the holds and the holds themselves are known.
void Judge(TrainerSession& session) {
    if (!session.values || !session.held || session.verdict) return;
    const HoldValues& values = *session.values;
    TrainerVerdict verdict;
    verdict.held = *session.held;
    for (const HoldValue& hold : values.holds)
        if (hold.marks == verdict.held) verdict.heldPerUnit = hold.perUnit;
    verdict.costPerUnit = CostAgainstBest(values, verdict.held);
    verdict.costInCredits =
        Reduced(verdict.costPerUnit.numerator * session.stake, verdict.costPerUnit.denominator);
    verdict.mistake = verdict.costPerUnit.numerator > 0;
    session.verdict = verdict;
    session.handsJudged += 1;
    if (!verdict.mistake) return;
    session.mistakes += 1;
    session.costPerUnit += ToDouble(verdict.costPerUnit);
    session.costInCredits += ToDouble(verdict.costInCredits);
}

}  // namespace

std::optional<ValuationRequest> WatchState(TrainerSession& session, const GameState& s) {
    const bool undrawn = session.watching && !session.held;
    if (HoldsOpen(s) && !undrawn) {
        session.deal += 1;
        session.watching = true;
        session.cards = HandCardsOf(s);
        session.stake = static_cast<int>(s.stake);
        session.values.reset();
        session.held.reset();
        session.verdict.reset();
        return ValuationRequest{session.deal, session.cards, session.stake};
    }
    if (HandDrawn(s) && undrawn) {
        session.held = KeptMarks(s);
        Judge(session);
    }
    return std::nullopt;
}

bool TakeValues(TrainerSession& session, std::uint64_t deal, const HoldValues& values) {
    if (!session.watching || deal != session.deal) return false;
    session.values = values;
    Judge(session);
    return true;
}

void ForgetHand(TrainerSession& session) {
    session.watching = false;
    session.values.reset();
    session.held.reset();
    session.verdict.reset();
}

}  // namespace quibo
