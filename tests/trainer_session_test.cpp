// The trainer's watch over the play: one request for each hand dealt, the
// holds read at the draw, the verdict against the worth of every hold, the
// run's count, and answers that come too late for their hand.
#include "trainer/trainer_session.h"

#include <gtest/gtest.h>

#include <vector>

#include "exact_hands.h"
#include "test_machine.h"

namespace quibo {
namespace {

using testing::Exact;
using testing::Parsed;
using testing::TestMachine;

// The state record as the machine leaves it: the dealt hand open for holds
// with the suggestion marked, then the draw press with the player's holds.
GameState Dealt(const HandCards& cards, int stake) {
    GameState s;
    s.stake = stake;
    s.handPhase = 1;
    for (int p = 1; p <= 5; ++p)
        Card(s, p) = cards[p - 1];
    return s;
}
GameState DrawPressed(GameState s, int marks) {
    s.handPhase = 2;
    s.slideActive = 1;
    for (int p = 1; p <= 5; ++p)
        HoldFlag(s, p) = marks & (1 << (p - 1)) ? 1 : 0;
    return s;
}

// Deals, answers and draws one hand, holding what `choose` picks from its values.
template <typename Choose>
const TrainerVerdict& PlayHand(TrainerSession& session, const char* hand, int stake,
                               Choose choose) {
    const GameState dealt = Dealt(Parsed(hand), stake);
    const auto ask = WatchState(session, dealt);
    EXPECT_TRUE(ask) << hand;
    const HoldValues values = ValueHolds(ask->cards, ask->stake);
    EXPECT_TRUE(TakeValues(session, ask->deal, values));
    WatchState(session, DrawPressed(dealt, choose(values)));
    EXPECT_TRUE(session.verdict) << hand;
    return *session.verdict;
}

int Best(const HoldValues& values) {
    return values.holds[0].marks;
}
int Suggested(const HoldValues& values) {
    return values.suggested;
}
int Nothing(const HoldValues&) {
    return 0;
}

struct ChoiceCase {
    const char* name;
    const char* hand;
    int stake;
    int (*choose)(const HoldValues&);
    bool mistake;
};

// The cost of a choice is the best hold's worth less the held one's, exactly,
// and in credits that times the stake.
TEST(TrainerSession, JudgesTheHoldsAgainstTheBest) {
    const ChoiceCase cases[] = {
        {"the best hold", "AS AC 5D 9H 2C", 10, Best, false},
        {"nothing held where a pair of aces pays", "AS AC 5D 9H 2C", 10, Nothing, true},
        {"a joker thrown away", "Jk 4C 9D QH 2S", 3, Nothing, true},
        {"the 888 bonus stake with three eights", "8S 8C 8D 2H KS", 150, Nothing, true},
        {"the machine's suggestion when it is the best", "10H JH QH KH AH", 1, Suggested, false},
    };
    for (const ChoiceCase& c : cases) {
        TrainerSession session;
        const TrainerVerdict verdict = PlayHand(session, c.hand, c.stake, c.choose);
        const HoldValues values = ValueHolds(Parsed(c.hand), c.stake);
        const int held = c.choose(values);
        const mpq_class cost = Exact(values.holds[0].perUnit) - Exact(WorthOf(values, held));
        EXPECT_EQ(verdict.held, held) << c.name;
        EXPECT_EQ(verdict.mistake, c.mistake) << c.name;
        EXPECT_EQ(Exact(verdict.heldPerUnit), Exact(WorthOf(values, held))) << c.name;
        EXPECT_EQ(Exact(verdict.costPerUnit), cost) << c.name;
        EXPECT_EQ(Exact(verdict.costInCredits), cost * c.stake) << c.name;
        EXPECT_EQ(session.handsJudged, 1) << c.name;
        EXPECT_EQ(session.mistakes, c.mistake ? 1 : 0) << c.name;
    }
}

// A hold worth as much as the best is no mistake: here the joker with the
// fives or with the threes.
TEST(TrainerSession, AHoldWorthTheBestIsNoMistake) {
    const char* hand = "3C 5S 5C Jk 3D";
    const HoldValues values = ValueHolds(Parsed(hand), 1);
    ASSERT_EQ(values.holds[0].scaled, values.holds[1].scaled);
    TrainerSession session;
    const TrainerVerdict& verdict =
        PlayHand(session, hand, 1, [](const HoldValues& v) { return v.holds[1].marks; });
    EXPECT_FALSE(verdict.mistake);
    EXPECT_EQ(session.mistakes, 0);
}

TEST(TrainerSession, CountsTheRunsMistakesAndTheirCost) {
    TrainerSession session;
    double credits = 0;
    const ChoiceCase hands[] = {
        {"", "AS AC 5D 9H 2C", 10, Nothing, true},
        {"", "KS KC KD 9H 2C", 5, Best, false},
        {"", "Jk 4C 9D QH 2S", 1, Nothing, true},
        {"", "3S 3C 5D 9H JC", 150, Nothing, true},
    };
    for (const ChoiceCase& c : hands)
        credits += ToDouble(PlayHand(session, c.hand, c.stake, c.choose).costInCredits);
    EXPECT_EQ(session.handsJudged, 4);
    EXPECT_EQ(session.mistakes, 3);
    EXPECT_NEAR(session.costInCredits, credits, 1e-9);
    EXPECT_GT(session.costInCredits, 0);
}

// The grade: the best holds' worth at their stakes against what the
// player's holds kept, worked out here exactly; a mistake is major above the
// line, minor at or below it (the line put between this run's two costs).
TEST(TrainerSession, GradesTheRunByTheReturnItKept) {
    const ChoiceCase hands[] = {
        {"", "AS AC 5D 9H 2C", 10, Nothing, true},
        {"", "KS KC KD 9H 2C", 5, Best, false},
        {"", "Jk 4C 9D QH 2S", 1, Suggested, false},
        {"", "3S 3C 5D 9H JC", 150, Nothing, true},
    };
    mpq_class best = 0, kept = 0;
    std::vector<mpq_class> costs;
    for (const ChoiceCase& c : hands) {
        const HoldValues values = ValueHolds(Parsed(c.hand), c.stake);
        const int held = c.choose(values);
        best += Exact(values.holds[0].perUnit) * c.stake;
        kept += Exact(WorthOf(values, held)) * c.stake;
        if (c.mistake) costs.push_back(Exact(CostAgainstBest(values, held)));
    }
    ASSERT_EQ(costs.size(), 2u);
    ASSERT_NE(costs[0], costs[1]);
    TrainerSession session;
    EXPECT_EQ(ReturnKept(session), 1) << "nothing judged, nothing lost";
    session.majorLine = mpq_class((costs[0] + costs[1]) / 2).get_d();
    for (const ChoiceCase& c : hands)
        PlayHand(session, c.hand, c.stake, c.choose);
    EXPECT_NEAR(ReturnKept(session), mpq_class(kept / best).get_d(), 1e-12);
    EXPECT_LT(ReturnKept(session), 1);
    EXPECT_EQ(session.mistakes, 2);
    EXPECT_EQ(session.majorMistakes, 1);
}

TEST(TrainerSession, ADealNotYetDrawnHasNoVerdict) {
    TrainerSession session;
    const GameState dealt = Dealt(Parsed("AS AC 5D 9H 2C"), 10);
    const auto ask = WatchState(session, dealt);
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->cards, Parsed("AS AC 5D 9H 2C"));
    EXPECT_EQ(ask->stake, 10);
    EXPECT_TRUE(TakeValues(session, ask->deal, ValueHolds(ask->cards, ask->stake)));
    // Ticks and hold keys while the holds are open ask nothing more.
    GameState holding = dealt;
    HoldFlag(holding, 3) = 1;
    EXPECT_FALSE(WatchState(session, holding));
    EXPECT_TRUE(session.values);
    EXPECT_FALSE(session.held);
    EXPECT_FALSE(session.verdict);
    EXPECT_EQ(session.handsJudged, 0);
}

// The answer may come after the draw: the verdict waits for it.
TEST(TrainerSession, AnAnswerAfterTheDrawJudgesThen) {
    TrainerSession session;
    const GameState dealt = Dealt(Parsed("AS AC 5D 9H 2C"), 10);
    const auto ask = WatchState(session, dealt);
    ASSERT_TRUE(ask);
    WatchState(session, DrawPressed(dealt, 0));
    EXPECT_EQ(session.held, 0);
    EXPECT_FALSE(session.verdict);
    EXPECT_TRUE(TakeValues(session, ask->deal, ValueHolds(ask->cards, ask->stake)));
    ASSERT_TRUE(session.verdict);
    EXPECT_TRUE(session.verdict->mistake);
    EXPECT_EQ(session.mistakes, 1);
}

// An answer for a hand no longer on the table changes nothing.
TEST(TrainerSession, DropsAnAnswerThatComesTooLate) {
    TrainerSession session;
    const GameState first = Dealt(Parsed("AS AC 5D 9H 2C"), 10);
    const auto old = WatchState(session, first);
    WatchState(session, DrawPressed(first, 0));
    const auto ask = WatchState(session, Dealt(Parsed("KS KC KD 9H 2C"), 5));
    ASSERT_TRUE(old && ask);
    EXPECT_NE(old->deal, ask->deal);
    EXPECT_FALSE(TakeValues(session, old->deal, ValueHolds(old->cards, old->stake)));
    EXPECT_FALSE(session.values);
    EXPECT_EQ(session.handsJudged, 0);
    EXPECT_TRUE(TakeValues(session, ask->deal, ValueHolds(ask->cards, ask->stake)));
    EXPECT_EQ(session.values->holds[0].marks, 0b00111);

    // Switched off: the hand is forgotten, its answer dropped, the count kept.
    WatchState(session, DrawPressed(Dealt(Parsed("KS KC KD 9H 2C"), 5), 0));
    const auto next = WatchState(session, first);
    ForgetHand(session);
    EXPECT_FALSE(TakeValues(session, next->deal, ValueHolds(next->cards, next->stake)));
    EXPECT_EQ(session.mistakes, 1);
}

// The real machine: one request when the dealt cards have landed, the holds
// as the keys left them at the draw, nothing more until the next deal.
TEST(TrainerSession, FollowsAHandOfTheMachine) {
    TestMachine t;
    // Five joker lots that make no joker, then A♠ A♣ 5♦ 9♥ 2♣.
    for (double f : {0.5, 0.5, 0.5, 0.5, 0.5, 0.009615, 0.259615, 0.586538, 0.913462, 0.278846})
        t.platform.fractions.push_back(f);
    TrainerSession session;
    std::vector<ValuationRequest> asked;
    auto watch = [&] {
        if (auto ask = WatchState(session, t.s())) asked.push_back(*ask);
    };
    auto ticks = [&](int count) {
        for (int i = 0; i < count; ++i) {
            t.Tick();
            watch();
        }
    };
    for (int key : {kKeySpace, kKeySpace, kKeyEnter}) {
        t.Press({key});
        watch();
        EXPECT_TRUE(asked.empty()) << "asked before the cards landed";
    }
    ticks(60);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].cards, Parsed("AS AC 5D 9H 2C"));
    EXPECT_EQ(asked[0].stake, 2);
    // The machine holds the aces; the player lets the second go and keeps the five.
    for (int key : {kKeyDigit1 + 1, kKeyDigit1 + 2}) {
        t.Press({key});
        watch();
        ticks(1);
    }
    t.Press({kKeyEnter});
    watch();
    EXPECT_EQ(session.held, 0b00101);
    TakeValues(session, asked[0].deal, ValueHolds(asked[0].cards, asked[0].stake));
    ticks(200);
    EXPECT_EQ(asked.size(), 1u);
    ASSERT_TRUE(session.verdict);
    EXPECT_TRUE(session.verdict->mistake);
    EXPECT_EQ(session.verdict->held, 0b00101);
}

// The tutor, before the draw of a dealt pair of aces at stake 10 (the pair
// is the best hold). A limit of 0.005 a unit is the default share of a
// return near 1.
TEST(Tutor, HoldsBackACostlyDrawOnceForEachHold) {
    const char* hand = "AS AC 5D 9H 2C";
    const HoldValues values = ValueHolds(Parsed(hand), 10);
    const int pair = 0b00011;
    ASSERT_EQ(Best(values), pair);
    struct Press {
        const char* name;
        int held;
        double limit;
        bool heldBack;
    };
    const Press presses[] = {
        {"nothing held: stopped", 0, 0.005, true},
        {"nothing held again: drawn as held", 0, 0.005, false},
        {"the ace of spades alone, another costly hold: stopped", 0b00001, 0.005, true},
        {"nothing held once more, after another warning: stopped", 0, 0.005, true},
        {"the best hold: goes on", pair, 0.005, false},
        {"the pair and a kicker, within a generous limit: goes on", 0b00111, 1.0, false},
    };
    TrainerSession session;
    const auto ask = WatchState(session, Dealt(Parsed(hand), 10));
    ASSERT_TRUE(ask);
    EXPECT_FALSE(HoldBackDraw(session, 0, 0.005)) << "holds not yet worked out never stop a draw";
    ASSERT_TRUE(TakeValues(session, ask->deal, values));
    for (const Press& press : presses) {
        const std::optional<TutorWarning> warning = HoldBackDraw(session, press.held, press.limit);
        ASSERT_EQ(warning.has_value(), press.heldBack) << press.name;
        if (!warning) continue;
        const mpq_class cost = Exact(values.holds[0].perUnit) - Exact(WorthOf(values, press.held));
        EXPECT_EQ(warning->held, press.held) << press.name;
        EXPECT_EQ(Exact(warning->costPerUnit), cost) << press.name;
        EXPECT_EQ(Exact(warning->costInCredits), cost * 10) << press.name;
    }
    // The hand drawn, nothing more is held back; the next deal starts afresh.
    WatchState(session, DrawPressed(Dealt(Parsed(hand), 10), 0));
    EXPECT_FALSE(HoldBackDraw(session, 0b00001, 0.005));
    WatchState(session, Dealt(Parsed(hand), 10));
    EXPECT_FALSE(session.warning);
}

// While the holds are open the session follows them, from the machine's
// suggestion at the deal to each change of the player's, and stops at the draw.
TEST(TrainerSession, FollowsTheHoldsWhileTheyAreChosen) {
    TrainerSession session;
    const GameState dealt = Dealt(Parsed("AS AC 5D 9H 2C"), 10);
    const int steps[] = {0b00011, 0b00001, 0, 0b10100};
    WatchState(session, DrawPressed(dealt, 0b00011) /* a hand already drawn is not watched */);
    GameState s = dealt;
    for (int marks : steps) {
        for (int p = 1; p <= 5; ++p)
            HoldFlag(s, p) = marks & (1 << (p - 1)) ? 1 : 0;
        WatchState(session, s);
        EXPECT_EQ(session.holding, marks);
    }
    WatchState(session, DrawPressed(dealt, 0b00110));
    EXPECT_EQ(session.holding, 0b10100) << "the draw keeps what was held, in `held`";
    EXPECT_EQ(session.held, 0b00110);
}

TEST(Tutor, TGoesOffCoachTutorAndOffAgain) {
    TrainerMode mode = TrainerMode::Off;
    const TrainerMode expected[] = {TrainerMode::Coach, TrainerMode::Tutor, TrainerMode::Off};
    for (TrainerMode next : expected) {
        mode = NextTrainerMode(mode);
        EXPECT_EQ(mode, next);
    }
}

}  // namespace
}  // namespace quibo
