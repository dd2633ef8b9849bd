#include "journal/recall_steps.h"

#include <deque>
#include <set>

#include "control/key_codes.h"
#include "control/key_handler.h"
#include "core/cards.h"
#include "core/double_up_states.h"
#include "core/game_facts.h"
#include "core/sequence_steps.h"
#include "sequencer/tick.h"
#include "storage/start_up.h"

namespace quibo {

namespace {

// The record asks for what the machine would not do: the steps end there.
struct RecordRunsOut {};

// Far more ticks than any wait of a hand: past them the record is not
// being played as it was.
constexpr int kMostTicksAWait = 20000;

// The draws come from the record, queued before each key that draws; the
// clock stands still, which only changes how fast cards would slide.
class RecordedDraws : public Platform {
public:
    std::deque<double> fractions;

    double SecondsSinceMidnight() override { return 0; }
    void ReseedFromTimeOfDay() override {}
    double NextFraction() override {
        if (fractions.empty()) throw RecordRunsOut{};
        const double fraction = fractions.front();
        fractions.pop_front();
        return fraction;
    }
    int ShowMessage(std::string_view, std::string_view, MessageButtons buttons) override {
        return buttons == MessageButtons::YesNo ? kAnswerNo : kAnswerOk;
    }
    void EndProgram() override {}
};

// The fraction that draws this outcome among `among` (1..among).
double FractionFor(int outcome, int among) {
    return (outcome - 0.5) / among;
}

bool WinWaits(const GameState& s) {
    return s.stake > 0 && s.sequenceStep == kStepWinWaits && s.doubleUpState == kDoubleUpOff &&
           s.bonusActive == 0 && s.collectActive == 0 && s.nPoolPaying == 0 && s.wPoolPaying == 0;
}

int GuessKey(const std::string& guess) {
    if (guess == "small") return kKeyEnter;
    if (guess == "big") return kKeySpace;
    return kKeyBackspace;
}

int ArmingKey(int key) {
    return key == 1 ? kKeyDigit1 : key == 5 ? kKeyDigit5 : kKeyDigit3;
}

class Reenactment {
public:
    explicit Reenactment(const GameRecord& g) : g_(g) {
        m_.platform = &draws_;
        RunStartUp(m_);
        GameState& s = m_.state;
        s.credit = g.creditBefore;
        s.wPool = g.wPoolBefore;
        const TableBefore table = g.tableBefore.value_or(TableBefore{});
        s.wPoolUnits = table.wPoolUnits;
        s.doubleUpCard = table.doubleUpCard;
        for (int k = 1; k <= 7; ++k)
            History(s, k) = table.history[static_cast<std::size_t>(k - 1)];
        // The run's first press only starts the run.
        OnKeyDown(m_, kKeyLetterA);
    }

    std::vector<RecallStep> Play() {
        try {
            Deal();
            if (!g_.drawn) return steps_;
            Hold();
            Draw();
            for (std::size_t i = 0; i < g_.doubleUps.size(); ++i)
                Gamble(g_.doubleUps[i], static_cast<int>(i) + 1);
            if (g_.complete) Collect();
        } catch (const RecordRunsOut&) {
        }
        return steps_;
    }

private:
    GameState& s() { return m_.state; }

    void Take(RecallStepKind kind, int doubleUp = 0) {
        steps_.push_back({kind, doubleUp, m_.screen});
    }

    template <typename Done>
    void TickUntil(Done done) {
        for (int tick = 0; !done(s()); ++tick) {
            if (m_.ended || tick > kMostTicksAWait) throw RecordRunsOut{};
            OnTick(m_);
        }
    }

    // The fill draws a joker lot for each position it replaces, then a card
    // for each in turn. A joker's own card is lost: any card the fill would
    // take stands in for it. When the last positions are held the fill draws
    // one card more and places it nowhere: any will do, and what is left
    // over is dropped once the key has drawn.
    void QueueFill(const HandCards& cards) {
        std::set<int> taken(cards.begin(), cards.end());
        for (int p = 1; p <= 5; ++p)
            taken.insert(Card(s(), p));
        std::vector<int> filled;
        for (int p = 1; p <= 5; ++p) {
            if (KeptAtDraw(s(), p)) continue;
            const bool joker = cards[static_cast<std::size_t>(p - 1)] == kJoker;
            draws_.fractions.push_back(FractionFor(joker ? kJokerLot : kJokerLot % 39 + 1, 39));
            filled.push_back(p);
        }
        for (int p : filled) {
            int card = cards[static_cast<std::size_t>(p - 1)];
            if (card == kJoker) {
                card = 1;
                while (taken.contains(card))
                    ++card;
                taken.insert(card);
            }
            draws_.fractions.push_back(FractionFor(card, 52));
        }
        draws_.fractions.push_back(FractionFor(1, 52));
    }

    void PressDrawing(int key) {
        OnKeyDown(m_, key);
        draws_.fractions.clear();
    }

    void Deal() {
        // Space stakes a unit a press and deals by itself at the top stake
        // or with the last credit; Enter deals any other stake.
        for (Money k = 1; k < g_.stake; ++k)
            OnKeyDown(m_, kKeySpace);
        QueueFill(g_.dealt);
        PressDrawing(kKeySpace);
        if (s().handPhase == 0) {
            QueueFill(g_.dealt);
            PressDrawing(kKeyEnter);
        }
        TickUntil([](const GameState& s) {
            return HoldsOpen(s) && s.evaluatePending == 0 && s.holdLabelsPending == 0;
        });
        Take(RecallStepKind::Dealt);
    }

    void Hold() {
        for (int p = 1; p <= 5; ++p)
            if (Marked(KeptMarks(s()), p) != Marked(g_.held, p)) OnKeyDown(m_, kKeyDigit1 + p - 1);
        TickUntil([](const GameState& s) { return s.holdLabelsPending == 0; });
        Take(RecallStepKind::Held);
    }

    void Draw() {
        QueueFill(g_.final);
        PressDrawing(kKeyEnter);
        for (bool settled = false; !settled;) {
            if (m_.ended || s().handPhase != 2) throw RecordRunsOut{};
            const GameState before = s();
            OnTick(m_);
            settled = FactsOfStep(before, s()).settled;
        }
        Take(RecallStepKind::Drawn);
        TickUntil([](const GameState& s) { return WinWaits(s) || TableIdle(s); });
    }

    void Gamble(const DoubleUpRecord& d, int number) {
        if (!WinWaits(s())) throw RecordRunsOut{};
        OnKeyDown(m_, ArmingKey(d.key));
        draws_.fractions.push_back(FractionFor(static_cast<int>(d.card), 52));
        PressDrawing(GuessKey(d.guess));
        Take(RecallStepKind::DoubleUp, number);
        TickUntil([](const GameState& s) { return WinWaits(s) || TableIdle(s); });
    }

    void Collect() {
        if (WinWaits(s())) OnKeyDown(m_, kKeyBackspace);
        TickUntil(TableIdle);
        Take(RecallStepKind::End);
    }

    const GameRecord& g_;
    RecordedDraws draws_;
    Machine m_;
    std::vector<RecallStep> steps_;
};

}  // namespace

std::vector<RecallStep> RecallSteps(const GameRecord& game) {
    return Reenactment(game).Play();
}

}  // namespace quibo
