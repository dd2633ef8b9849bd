/*
 * Derives read-only facts from the state record: whether the table is idle, which positions the
 * draw keeps, the hand and double-up history as arrays, and what one step changed. FactsOfStep
 * compares a before and an after record field by field, so it needs the record taken before the
 * engine moved and the one after. MarksText and ParseMarks turn hold marks into five-character
 * text and back, position 1 first.
 */
#include "core/game_facts.h"

#include "core/double_up_states.h"
#include "core/sequence_steps.h"

namespace quibo {

bool TableIdle(const GameState& s) {
    return s.handPhase == 0 && s.stake == 0 && s.sequenceStep == kStepIdle && s.bonusActive == 0 &&
           s.collectActive == 0 && s.nPoolPaying == 0 && s.wPoolPaying == 0 &&
           s.doubleUpState == kDoubleUpOff;
}

HoldMarks KeptMarks(const GameState& s) {
    HoldMarks marks = 0;
    // Position p sets bit p-1: counters set on positions 1 and 3 give 0b101, that is 5.
    for (int p = 1; p <= 5; ++p)
        if (KeptAtDraw(s, p)) marks |= 1 << (p - 1);
    return marks;
}

HandCards HandCardsOf(const GameState& s) {
    HandCards cards{};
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

StepFacts FactsOfStep(const GameState& b, const GameState& a) {
    StepFacts f;
    f.dealt = b.handPhase == 0 && a.handPhase == 1 && a.stake > 0;
    f.holdsOpened = b.slideActive == 1 && a.slideActive == 0 && a.handPhase == 1;
    f.drawn = b.handPhase == 1 && a.handPhase == 2;
    f.settled = b.handPhase == 2 && a.handPhase == 0;
    f.doubleUpArmed = b.doubleUpState == kDoubleUpOff && a.doubleUpState == kDoubleUpArmed;
    f.guessed = b.doubleUpState == kDoubleUpArmed && a.doubleUpState != kDoubleUpArmed;
    f.nPoolAwarded = b.nPoolPaying == 0 && a.nPoolPaying == 1;
    f.wPoolAwarded = b.wPoolPaying == 0 && a.wPoolPaying == 1;
    // The bonus counts only on the settling step, not on every step while bonusActive stays 1.
    f.bonusCounted = f.settled && a.bonusActive == 1;
    f.idle = TableIdle(a);
    return f;
}

std::string MarksText(HoldMarks marks) {
    std::string text;
    for (int p = 0; p < 5; ++p)
        text += marks & (1 << p) ? '1' : '0';
    return text;
}

HoldMarks ParseMarks(const std::string& text) {
    HoldMarks marks = 0;
    // Text shorter than five leaves the missing positions unmarked, any character but '1' counts
    // as unmarked, and anything past the fifth is ignored.
    for (std::size_t p = 0; p < 5 && p < text.size(); ++p)
        if (text[p] == '1') marks |= 1 << p;
    return marks;
}

}  // namespace quibo
