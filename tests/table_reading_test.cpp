// What a screen reader reads of the table, step by step through a hand and a
// double-up: the parts stand in a fixed order and say only what the screen
// shows.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game_facts.h"
#include "reading/asked_reading.h"
#include "reading/table_reading.h"
#include "test_machine.h"

namespace quibo {
namespace {

using testing::TestMachine;

// Finds the part with this kind and index; single parts use index 0 and cards use 1 to 5. A
// missing part throws, so the test fails instead of dereferencing end. The returned reference
// lives only as long as `parts` does.
const TablePart& PartOf(const std::vector<TablePart>& parts, TablePartKind kind, int index = 0) {
    auto found = std::find_if(parts.begin(), parts.end(), [&](const TablePart& p) {
        return p.kind == kind && p.index == index;
    });
    if (found == parts.end()) throw std::logic_error("no such part");
    return *found;
}

TEST(TableReading, AHandIsReadAsItIsShown) {
    TestMachine t;
    std::vector<TablePart> parts = ReadTable(t.m);
    // Kept so that later readings can be checked to return the same number of parts, whatever the
    // table shows.
    const std::size_t count = parts.size();
    for (int p = 1; p <= 5; ++p)
        EXPECT_FALSE(PartOf(parts, TablePartKind::Card, p).shown) << "no hand dealt yet";
    EXPECT_EQ(PartOf(parts, TablePartKind::Credit).caption, At(t.m.screen, Elem::LabelM).caption);

    // Space sets the stake to 1, as read later, and Enter deals; after one tick only the first
    // card has opened.
    t.Press({kKeySpace, kKeyEnter});
    t.Tick();
    parts = ReadTable(t.m);
    EXPECT_TRUE(PartOf(parts, TablePartKind::Card, 1).shown) << "the first card opens";
    EXPECT_FALSE(PartOf(parts, TablePartKind::Card, 5).shown) << "the last is still to come";

    // Forty more ticks finish the slide, and the assert confirms that holds are open before the
    // cards are read.
    t.Tick(40);
    ASSERT_TRUE(HoldsOpen(t.s()));
    parts = ReadTable(t.m);
    EXPECT_EQ(parts.size(), count) << "the same parts, whatever the table";
    const HandCards hand = HandCardsOf(t.s());
    for (int p = 1; p <= 5; ++p) {
        const TablePart& card = PartOf(parts, TablePartKind::Card, p);
        EXPECT_TRUE(card.shown);
        // Card part p holds the hand's card at p - 1.
        EXPECT_EQ(card.card, hand[static_cast<std::size_t>(p - 1)]);
        EXPECT_EQ(card.held, KeptAtDraw(t.s(), p)) << "the HOLD label is the suggestion";
    }
    EXPECT_EQ(PartOf(parts, TablePartKind::Prompt).prompt, Elem::holdcard);
    EXPECT_EQ(PartOf(parts, TablePartKind::Stake).caption, "1");

    const bool heldBefore = PartOf(parts, TablePartKind::Card, 2).held;
    // The second digit key toggles card 2, and one tick later the reading shows its held flag
    // flipped.
    t.Press({kKeyDigit1 + 1});
    t.Tick();
    EXPECT_NE(PartOf(ReadTable(t.m), TablePartKind::Card, 2).held, heldBefore);
}

TEST(TableReading, TheDoubleUpCardAndItsRowAreReadApartFromTheHand) {
    TestMachine t;
    // Sets a stake of 100 at sequenceStep 1, so the win is waiting and the double-up can be armed.
    t.WinWaiting(100);
    std::vector<TablePart> parts = ReadTable(t.m);
    EXPECT_TRUE(PartOf(parts, TablePartKind::Win).shown);
    EXPECT_EQ(PartOf(parts, TablePartKind::Win).caption, At(t.m.screen, Elem::LabelN).caption);
    constexpr int kSevenOfSpades = 7;  // a 7 wins either guess
    for (int guess = 0; guess < 2; ++guess) {
        // Arms with the 3 key and guesses with Enter; the queued fraction (card - 0.5) / 52 picks
        // the card, 6.5 / 52 for the first guess and 19.5 / 52 for card 20 on the second.
        t.Gamble(kKeyDigit3, kKeyEnter, kSevenOfSpades + 13 * guess);
        t.Tick(5);
    }
    parts = ReadTable(t.m);
    const TablePart& card = PartOf(parts, TablePartKind::DoubleUpCard);
    EXPECT_TRUE(card.shown);
    EXPECT_EQ(card.card, t.s().doubleUpCard);
    const TablePart& row = PartOf(parts, TablePartKind::DoubleUpRow);
    // After two guesses the row holds only the earlier card, and the current card is read as its
    // own part.
    EXPECT_EQ(row.cards, std::vector<int>{kSevenOfSpades}) << "the earlier card, newest first";
    // While the double-up runs, no hand card counts as shown.
    for (int p = 1; p <= 5; ++p)
        EXPECT_FALSE(PartOf(parts, TablePartKind::Card, p).shown);
}

// The reading keys: a card, the hand in order, the credit then the stake or
// the win waiting.
TEST(TableReading, AReadingKeyAsksForACardTheHandOrTheMoney) {
    TestMachine t;
    t.WinWaiting(100);
    const std::vector<TablePart> table = ReadTable(t.m);
    // Asking for card 4 yields exactly that one part, equal to the one in the full reading.
    const std::vector<TablePart> card = AskedParts(table, Asking::Card, 4);
    ASSERT_EQ(card.size(), 1u);
    EXPECT_EQ(card[0], PartOf(table, TablePartKind::Card, 4));
    const std::vector<TablePart> hand = AskedParts(table, Asking::Hand);
    ASSERT_EQ(hand.size(), 5u);
    for (int p = 1; p <= 5; ++p)
        EXPECT_EQ(hand[static_cast<std::size_t>(p - 1)].index, p);
    // With a win waiting, the money reading is the credit followed by the win, and no stake part.
    const std::vector<TablePart> money = AskedParts(table, Asking::Money);
    ASSERT_EQ(money.size(), 2u);
    EXPECT_EQ(money[0].kind, TablePartKind::Credit);
    EXPECT_EQ(money[1].kind, TablePartKind::Win) << "the win waits where the stake stood";
}

}  // namespace
}  // namespace quibo
