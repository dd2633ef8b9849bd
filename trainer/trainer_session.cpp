#include "trainer/trainer_session.h"

namespace quibo {

namespace {

// The deal slide is over and the evaluation has marked its suggestion: the
// holds are the player's to choose until the draw press.
bool HoldsOpen(const GameState& s) {
    return s.handPhase == 1 && s.slideActive == 0;
}

bool Drawn(const GameState& s) {
    return s.handPhase == 2;
}

// The draw keeps every position whose counter is not 0: a counter of 2 left
// by a double press before a tick keeps its card as well.
int HeldMarks(const GameState& s) {
    int marks = 0;
    for (int p = 1; p <= 5; ++p)
        if (HoldFlag(s, p) != 0) marks |= 1 << (p - 1);
    return marks;
}

HandCards CardsOf(const GameState& s) {
    HandCards cards{};
    for (int p = 1; p <= 5; ++p)
        cards[p - 1] = static_cast<int>(Card(s, p));
    return cards;
}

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
        session.cards = CardsOf(s);
        session.stake = static_cast<int>(s.stake);
        session.values.reset();
        session.held.reset();
        session.verdict.reset();
        return ValuationRequest{session.deal, session.cards, session.stake};
    }
    if (Drawn(s) && undrawn) {
        session.held = HeldMarks(s);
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
