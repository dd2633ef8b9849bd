// Filling the hand from scripted random fractions: what is drawn, in which
// order, and what may never come back.
#include <gtest/gtest.h>

#include <sstream>

#include "core/cards.h"
#include "tools/scripted_platform.h"

namespace quibo {
namespace {

// The fraction that draws this card index or joker lot.
double CardFraction(int card) {
    // Each card index owns a slot of width 1/52 and this returns the slot's middle, so the draw
    // maps it straight back: card 27 gives 26.5/52, about 0.5096, which the draw turns into 27.
    return (card - 0.5) / 52;
}
// The same for the 39 joker lots: lot 4 gives 3.5/39.
double LotFraction(int lot) {
    return (lot - 0.5) / 39;
}

// Lots and Cards both append to the one queue that the scripted platform hands out in order, so a
// test queues its lots before its cards to match FillHand drawing every lot ahead of any card.
struct Fill {
    std::ostringstream events;
    ScriptedPlatform platform{events};
    GameState s;

    // Holds default to all zero, so every position is open unless a test passes flags.
    void Hand(std::array<int, 5> cards, std::array<int, 5> holds = {}) {
        for (int p = 1; p <= 5; ++p) {
            Card(s, p) = cards[p - 1];
            HoldFlag(s, p) = holds[p - 1];
        }
    }
    void Lots(std::initializer_list<int> lots) {
        for (int lot : lots)
            platform.fractions.push_back(LotFraction(lot));
    }
    void Cards(std::initializer_list<int> cards) {
        for (int card : cards)
            platform.fractions.push_back(CardFraction(card));
    }
    // One FillHand call; any queued fraction it does not use stays behind in platform.fractions
    // for the test to count.
    std::array<int, 5> Run() {
        FillHand(s, platform);
        return {s.card1, s.card2, s.card3, s.card4, s.card5};
    }
};

// Index and lot come out as the fraction times 52 or 39, rounded down, plus one: 0.5 gives 26 + 1
// = 27, and 3/39 gives 3 + 1 = 4.
TEST(CardsDraw, IndexAndLotFromTheFraction) {
    std::ostringstream events;
    ScriptedPlatform platform(events);
    platform.fractions = {0.0, 0.999999, 0.5, 0.0, 0.999999, 3.0 / 39};
    EXPECT_EQ(DrawCardIndex(platform), 1);
    EXPECT_EQ(DrawCardIndex(platform), 52);
    EXPECT_EQ(DrawCardIndex(platform), 27);
    EXPECT_EQ(DrawJokerLot(platform), 1);
    EXPECT_EQ(DrawJokerLot(platform), 39);
    EXPECT_EQ(DrawJokerLot(platform), 4);
}

TEST(CardsRankAndSuit, OfEveryKindOfIndex) {
    EXPECT_EQ(RankOf(0), 0);
    EXPECT_EQ(SuitOf(0), 1);
    EXPECT_EQ(RankOf(13), 13);
    EXPECT_EQ(SuitOf(13), 1);
    EXPECT_EQ(RankOf(14), 1);
    EXPECT_EQ(SuitOf(14), 2);
    EXPECT_EQ(RankOf(39), 13);
    EXPECT_EQ(SuitOf(39), 3);
    EXPECT_EQ(RankOf(40), 1);
    EXPECT_EQ(SuitOf(52), 4);
}

// Lots 1, 2, 3, 5 and 39 leave real cards in place; lot 39 is still stored in jokerLot5.
TEST(FillHand, TheFirstDealExcludesNothingAndDrawsLotsFirst) {
    Fill f;
    f.Lots({1, 2, 3, 5, 39});
    f.Cards({1, 2, 3, 4, 5});
    EXPECT_EQ(f.Run(), (std::array<int, 5>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(f.platform.fractions.empty());
    EXPECT_EQ(f.s.jokerLot5, 39);
    EXPECT_EQ(f.s.fillPosition, 6);
}

// Positions 2, 4 and 5 are open, so one lot is drawn for each. Candidate 2 is refused as the card
// just discarded, 3 as held, 6 goes to position 2, 1 is refused as held, 6 again as already
// placed, then 7 and 8 fill positions 4 and 5.
TEST(FillHand, ADrawNeverBringsBackACardOfTheDealtHand) {
    Fill f;
    f.Hand({1, 2, 3, 4, 5}, {1, 0, 1, 0, 0});
    f.Lots({1, 1, 1});
    // 2 was discarded and 3 is held: both are thrown back; so is 6 once placed.
    f.Cards({2, 3, 6, 1, 6, 7, 8});
    EXPECT_EQ(f.Run(), (std::array<int, 5>{1, 6, 3, 7, 8}));
    EXPECT_TRUE(f.platform.fractions.empty());
    EXPECT_EQ(f.s.previousCard2, 2);
    EXPECT_EQ(f.s.candidateCard, 8);
}

// Card 11 is drawn for position 3 and then dropped for the joker; held positions draw no lot,
// which is why only three lots are queued.
TEST(FillHand, HeldJokerStaysAJokerAndKeepsItsLot) {
    Fill f;
    f.Hand({kJoker, 20, 30, 40, 50}, {1, 1, 0, 0, 0});
    f.s.jokerLot1 = kJokerLot;
    f.s.jokerLot2 = 7;
    f.Lots({4, 1, 1});  // position 3 turns into a joker
    f.Cards({11, 12, 13});
    EXPECT_EQ(f.Run(), (std::array<int, 5>{kJoker, 20, kJoker, 12, 13}));
    EXPECT_EQ(f.s.jokerLot1, kJokerLot);
    EXPECT_EQ(f.s.jokerLot2, 7);
}

TEST(FillHand, AJokersDroppedCardIsNotExcludedLater) {
    Fill f;
    f.Lots({4, 1, 1, 1, 1});
    f.Cards({10, 2, 3, 4, 5});
    EXPECT_EQ(f.Run(), (std::array<int, 5>{kJoker, 2, 3, 4, 5}));
    f.Hand({kJoker, 2, 3, 4, 5}, {1, 1, 1, 1, 0});
    f.Lots({1});
    f.Cards({10});
    EXPECT_EQ(f.Run(), (std::array<int, 5>{kJoker, 2, 3, 4, 10}));
}

// The one candidate, 9, is kept in candidateCard, and fillPosition ends at 7 where a full deal
// ends at 6.
TEST(FillHand, AllFiveHeldDrawsOneCardAndPlacesNone) {
    Fill f;
    f.Hand({1, 2, 3, 4, 5}, {1, 1, 1, 1, 1});
    f.Cards({9, 10});
    EXPECT_EQ(f.Run(), (std::array<int, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(f.platform.fractions.size(), 1u) << "no lot and one card drawn";
    EXPECT_EQ(f.s.candidateCard, 9);
    EXPECT_EQ(f.s.fillPosition, 7);
}

// Position 2 keeps its card and draws no lot, yet candidate 7 is accepted for it and thrown away,
// so 8, 9 and 10 land on positions 3 to 5.
TEST(FillHand, ACounterOf2UsesUpOneAcceptableCandidate) {
    Fill f;
    f.Hand({1, 2, 3, 4, 5}, {0, 2, 0, 0, 0});
    f.s.jokerLot2 = 9;
    f.Lots({1, 1, 1, 1});  // positions 1, 3, 4, 5 only
    f.Cards({6, 7, 8, 9, 10});
    EXPECT_EQ(f.Run(), (std::array<int, 5>{6, 2, 8, 9, 10}));
    EXPECT_TRUE(f.platform.fractions.empty());
    EXPECT_EQ(f.s.jokerLot2, 9);
}

// History slots 1..6 hold cards 1..6: candidates 1, 6 and 3 are refused, and 7, found only in slot
// 7, is returned.
TEST(DoubleUpCard, NeverOneOfTheSixNewestHistoryCards) {
    std::ostringstream events;
    ScriptedPlatform platform(events);
    GameState s;
    for (int k = 1; k <= 7; ++k)
        History(s, k) = k;  // 7 is the oldest: no longer excluded
    for (int card : {1, 6, 3, 7})
        platform.fractions.push_back(CardFraction(card));
    EXPECT_EQ(DrawDoubleUpCard(s, platform), 7);
    EXPECT_TRUE(platform.fractions.empty());
}

}  // namespace
}  // namespace quibo
