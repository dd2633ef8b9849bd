// Settling a drawn hand, and the pay table that shows what each row pays.
#include <gtest/gtest.h>

#include "control/key_codes.h"
#include "core/hand_class.h"
#include "core/pay_table_display.h"
#include "core/sequence_steps.h"
#include "core/settlement.h"
#include "test_machine.h"

namespace quibo::testing {
namespace {

// One settlement: the hand class, stake and bonus amount going in, then the stake expected
// afterwards (the win), the pay-table row expected lit and whether the bonus should become active.
struct SettleCase {
    const char* name;
    int handClass, stake, bonusAmount;
    int win;
    int litRow;  // 0: no row lit
    bool bonus;
};

// Each win equals the stake times its row's amount at stake 1 (see ShowPayAmounts): a flush at 10
// gives 10 × 7 = 70, four jokers at 5 give 5 × 400 = 2000, and eights full at 20 gives 20 × 10 =
// 200 on row 6, with the bonus set only when a bonus amount was given.
TEST(SettleHand, TurnsTheStakeIntoTheWin) {
    const SettleCase cases[] = {
        {"no win", 0, 10, 0, 0, 0, false},
        {"flush", 5, 10, 0, 70, 5, false},
        {"royal flush of real cards pays the straight flush", 8, 5, 0, 500, 8, false},
        {"four jokers", 10, 5, 0, 2000, 10, false},
        {"five jokers at the top stake", 11, 150, 2500, 120000, 11, false},
        {"eights full with a bonus", 12, 20, 300, 200, 6, true},
        {"eights full below the bonus stake", 12, 10, 0, 100, 6, false},
    };
    for (const SettleCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestMachine t;
        GameState& s = t.s();
        // An odd credit that settlement must leave untouched, because paying the win is left to
        // the later collect.
        s.credit = 333;
        s.handClass = c.handClass;
        s.stake = c.stake;
        s.bonusAmount = c.bonusAmount;
        // The hand is put mid-settlement with a hold shown, so each of these flags and the Hold2
        // element can be checked as cleared afterwards.
        s.handPhase = 2;
        s.payoutPending = 1;
        s.holdFlag2 = 1;
        SetVisible(t.m.screen, Elem::Hold2, true);
        SettleHand(t.m);
        EXPECT_EQ(s.stake, c.win);
        EXPECT_EQ(s.lastStake, c.stake);
        EXPECT_EQ(s.credit, 333) << "the credit waits for the collect";
        EXPECT_EQ(s.bonusActive, c.bonus ? 1 : 0);
        EXPECT_EQ(s.winPauseActive, c.win > 0 ? 1 : 0);
        // A win moves the sequence into the win pause; no win returns it straight to idle.
        EXPECT_EQ(s.sequenceStep, c.win > 0 ? kStepWinPause : kStepIdle);
        EXPECT_EQ(s.holdFlag2, 0);
        EXPECT_FALSE(t.element(Elem::Hold2).visible);
        EXPECT_EQ(s.rebetReady, 1);
        EXPECT_EQ(s.handPhase, 0);
        EXPECT_EQ(s.payoutPending, 0);
        EXPECT_EQ(t.element(Elem::LabelN).caption, NumberText(c.win));
        // Only the winning row may have a background other than palette colour 0, and each row's
        // name and amount cells must always share one colour.
        for (int row = 1; row <= 11; ++row) {
            bool lit = t.element(RowNameElem(row)).back != PaletteColour(0);
            EXPECT_EQ(lit, row == c.litRow) << "row " << row;
            EXPECT_EQ(t.element(RowAmountElem(row)).back, t.element(RowNameElem(row)).back);
        }
    }
}

TEST(HighlightRow, ColoursOfTheRows) {
    // Class and palette pairs: classes 8, 11 and 12 reuse other rows' colours, and eights full
    // (12) takes palette 6, the same row 6 it lights when settled.
    const std::pair<int, int> classAndPalette[] = {{1, 1}, {5, 5},  {6, 6}, {7, 7},
                                                   {8, 1}, {11, 4}, {12, 6}};
    for (auto [handClass, palette] : classAndPalette) {
        TestMachine t;
        HighlightRow(t.m, handClass);
        EXPECT_EQ(t.element(RowAmountElem(PayRowOfClass(handClass))).back, PaletteColour(palette))
            << "class " << handClass;
    }
}

TEST(TbPoint, HidesOrShowsTheTableAndAlwaysHidesTheBanner) {
    TestMachine t;
    for (bool show : {false, true}) {
        // The banner is shown again before each call, so both the hiding and the showing call must
        // hide it.
        SetVisible(t.m.screen, Elem::F888, true);
        TbPoint(t.m, show);
        for (int row = 1; row <= 11; ++row) {
            EXPECT_EQ(t.element(RowNameElem(row)).visible, show);
            EXPECT_EQ(t.element(RowAmountElem(row)).visible, show);
        }
        EXPECT_EQ(t.element(Elem::Shape2).visible, show);
        EXPECT_FALSE(t.element(Elem::F888).visible);
    }
}

TEST(ShowPayAmounts, FollowTheStakePressByPress) {
    // Each amount at stake 150 is exactly 150 times its stake-1 amount, e.g. row 11: 800 × 150 =
    // 120000.
    const std::pair<int, std::array<const char*, 11>> stakes[] = {
        {1, {"1", "2", "3", "5", "7", "10", "60", "100", "200", "400", "800"}},
        {150,
         {"150", "300", "450", "750", "1050", "1500", "9000", "15000", "30000", "60000", "120000"}},
    };
    for (const auto& [stake, amounts] : stakes) {
        TestMachine t;
        t.s().credit = 1000;
        // One Space press per unit, so the stake is built one press at a time and the amounts must
        // follow to the last press.
        for (int press = 0; press < stake; ++press)
            t.Press({kKeySpace});
        for (int row = 1; row <= 11; ++row)
            EXPECT_EQ(t.element(RowAmountElem(row)).caption, amounts[row - 1])
                << "stake " << stake << " row " << row;
    }
}

// Two presses set the shown amounts for stake 2; Enter then restakes the last stake of 40 from a
// settled state, and row 1 must still read "2".
TEST(ShowPayAmounts, ARestakeLeavesTheAmountsAlone) {
    TestMachine t;
    t.Press({kKeySpace, kKeySpace});
    GameState& s = t.s();
    s.stake = 0;
    s.handPhase = 0;
    s.slideActive = 0;
    s.rebetReady = 1;
    s.lastStake = 40;
    t.Press({kKeyEnter});
    EXPECT_EQ(s.stake, 40);
    EXPECT_EQ(t.element(Elem::LabelR1).caption, "2");
}

}  // namespace
}  // namespace quibo::testing
