// The drill's practice table: the hands it deals, the holds, a draw as the
// machine's, and its verdicts kept apart from any game.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/cards.h"
#include "core/hand_class.h"
#include "exact_hands.h"
#include "tools/eval.h"
#include "trainer/drill.h"
#include "trainer/payouts.h"

namespace quibo {
namespace {

TEST(Drill, StartsOnlyWithHandsAndDealsThemRoundTheList) {
    Drill drill;
    EXPECT_FALSE(StartDrill(drill, {}));
    const std::vector<DrillHand> hands = {{testing::Parsed("AS KS QS JS 9D"), 5},
                                          {testing::Parsed("Jk 3S 3C 9D 9H"), 20}};
    ASSERT_TRUE(StartDrill(drill, hands));
    for (int round = 0; round < 5; ++round) {
        const DrillHand& expected = hands[round % 2];
        EXPECT_EQ(drill.table, expected.cards) << round;
        EXPECT_EQ(drill.score.stake, expected.stake) << round;
        ASSERT_TRUE(drill.score.values) << "the holds' worth comes with the hand";
        EXPECT_FALSE(drill.drawn);
        DealDrillHand(drill);
    }
}

// Held cards stay, the others come from the deck less the dealt real cards,
// never twice; the holds are judged and the final hand paid at its stake.
TEST(Drill, DrawsAsTheMachineDoesAndJudgesTheHolds) {
    const HandCards dealt = testing::Parsed("AS KS QS JS 9D");
    std::mt19937_64 random(7);
    int jokers = 0, replaced = 0;
    for (int hand = 0; hand < 640; ++hand) {  // every hold 20 times
        Drill drill;
        ASSERT_TRUE(StartDrill(drill, {{dealt, 3}}));
        const int holds = hand % 32;
        for (int p = 1; p <= 5; ++p)
            if (holds & (1 << (p - 1))) ToggleDrillHold(drill, p);
        ASSERT_EQ(drill.holds, holds);
        DrawDrillHand(drill, random);
        ToggleDrillHold(drill, 1);
        EXPECT_EQ(drill.holds, holds) << "the holds stay once drawn";
        for (int p = 0; p < 5; ++p) {
            const int card = drill.table[p];
            if (holds & (1 << p)) {
                EXPECT_EQ(card, dealt[p]);
                continue;
            }
            ++replaced;
            if (card == kJoker) {
                ++jokers;
                continue;
            }
            EXPECT_EQ(std::count(dealt.begin(), dealt.end(), card), 0) << "a dealt card again";
            EXPECT_EQ(std::count(drill.table.begin(), drill.table.end(), card), 1);
        }
        EXPECT_EQ(drill.won, PayoutsAt(3)[drill.finalClass]);
        ASSERT_TRUE(drill.score.verdict);
        EXPECT_EQ(drill.score.verdict->held, holds);
        EXPECT_EQ(drill.score.verdict->costPerUnit, CostAgainstBest(*drill.score.values, holds));
        EXPECT_EQ(drill.score.handsJudged, 1);
    }
    // One replaced position in 39 turns into a joker: about 41 of 1600.
    EXPECT_EQ(replaced, 1600);
    EXPECT_GT(jokers, 20);
    EXPECT_LT(jokers, 65);
}

TEST(Drill, KeepsItsOwnGradeOverTheHandsDrawn) {
    Drill drill;
    ASSERT_TRUE(StartDrill(drill, {{testing::Parsed("7S 7H 2D 4C 9S"), 1}}));
    std::mt19937_64 random(1);
    ToggleDrillHold(drill, 1);
    ToggleDrillHold(drill, 2);
    DrawDrillHand(drill, random);  // the best hold
    DealDrillHand(drill);
    DrawDrillHand(drill, random);  // nothing kept: a mistake
    EXPECT_EQ(drill.score.handsJudged, 2);
    EXPECT_EQ(drill.score.mistakes, 1);
    EXPECT_LT(ReturnKept(drill.score), 1);
}

// The mistakes come first as given; then the close calls among the recent
// hands, the nearest first, none twice and none a mistake already.
TEST(Drill, TakesTheMistakesThenTheClosestCalls) {
    const DrillHand mistake{testing::Parsed("2S 7S 9S KS 4D"), 1};
    const DrillHand clear{testing::Parsed("AS KS QS JS 10S"), 1};  // nothing comes near
    const DrillHand close{testing::Parsed("7S 7H 2D 4C 9S"), 1};
    const std::vector<DrillHand> recent = {clear, mistake, close, close};
    const auto picked = PickDrillHands({mistake}, recent, 1);
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_EQ(picked[0].cards, mistake.cards);
    EXPECT_EQ(picked[1].cards, close.cards);
    EXPECT_EQ(PickDrillHands({mistake}, recent, 5).size(), 3u);
}

}  // namespace
}  // namespace quibo
