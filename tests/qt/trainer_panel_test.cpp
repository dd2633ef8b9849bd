// The trainer in the window: T is the window's own key, kept between runs;
// after a deal the panel names the best hold and its worth, after the draw
// how the player's holds compared.
#include "ui/trainer_panel.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>

#include "core/game_facts.h"
#include "qt_test_helpers.h"
#include "test_machine.h"
#include "tools/dump.h"
#include "ui/game_window.h"
#include "ui/player_settings.h"

namespace quibo {
namespace {

using testing::AnyNonBlack;
using testing::DealAcesNext;
using testing::PanelOf;
using testing::PanelSays;
using testing::SendKey;
using testing::TestMachine;

// The mode is saved as Off first so the window opens from a known stored mode. The cycle runs Off,
// Coach, Tutor in the first window, then Tutor to Off in a second window on the same machine, and
// the stored mode is read back after the changes.
TEST(TrainerPanel, TGoesThroughTheKeptModesAndNeverReachesTheMachine) {
    SaveTrainerMode(TrainerMode::Off);
    TestMachine t;
    // The machine's whole dump as one JSON line, taken before any window exists; compared at the
    // end to show that no T press reached the machine.
    const std::string before = JsonLine(DumpJson(t.m));
    {
        GameWindow window(t.m);
        window.show();
        EXPECT_EQ(PanelOf(window).Mode(), TrainerMode::Off) << "off at first";
        EXPECT_FALSE(PanelOf(window).isVisible());
        SendKey(window, Qt::Key_T, "t");
        EXPECT_EQ(PanelOf(window).Mode(), TrainerMode::Coach);
        EXPECT_TRUE(PanelOf(window).isVisible());
        // The last argument true marks a press repeated by a key held down; it must leave the mode
        // where the first press put it.
        SendKey(window, Qt::Key_T, "t", true);
        EXPECT_EQ(PanelOf(window).Mode(), TrainerMode::Coach) << "holding T down goes on once";
        SendKey(window, Qt::Key_T, "t");
        EXPECT_EQ(PanelOf(window).Mode(), TrainerMode::Tutor);
        EXPECT_TRUE(PanelOf(window).isVisible());
        // The mode is stored by the press itself: it is read back while the first window still
        // lives, not after it closes.
        EXPECT_EQ(LoadTrainerMode(), TrainerMode::Tutor);
    }
    {
        // A new window on the same machine reads the stored mode when it is built, as the next
        // start would.
        GameWindow window(t.m);
        window.show();
        EXPECT_EQ(PanelOf(window).Mode(), TrainerMode::Tutor) << "the next start keeps it";
        EXPECT_TRUE(PanelOf(window).isVisible());
        // Capital "T" with Key_T also counts; from Tutor the cycle wraps to Off and hides the
        // panel.
        SendKey(window, Qt::Key_T, "T");
        EXPECT_FALSE(PanelOf(window).isVisible());
        EXPECT_EQ(LoadTrainerMode(), TrainerMode::Off);
    }
    EXPECT_EQ(JsonLine(DumpJson(t.m)), before) << "the machine saw T";
}

// Stakes ten, deals, and lets the cards land.
void DealAtStakeTen(GameWindow& window) {
    // Each Space stakes one credit, so ten presses stake ten before Return deals.
    for (int i = 0; i < 10; ++i)
        SendKey(window, Qt::Key_Space, " ");
    SendKey(window, Qt::Key_Return, "\r");
    for (int i = 0; i < 60; ++i)
        window.Tick();
}

TEST(TrainerPanel, NamesTheBestHoldAfterADealAndJudgesTheDraw) {
    SaveTrainerMode(TrainerMode::Off);
    TestMachine t;
    DealAcesNext(t.platform);
    GameWindow window(t.m);
    window.show();
    // The panel band in the grabbed image must be all black before T; after T at least one pixel
    // in it is not.
    EXPECT_FALSE(AnyNonBlack(window.grab().toImage(), kTrainerPanelArea.toAlignedRect()))
        << "the band is free";
    SendKey(window, Qt::Key_T, "t");
    TrainerPanel& panel = PanelOf(window);
    EXPECT_TRUE(panel.accessibleDescription().contains("deal a hand"));
    EXPECT_TRUE(AnyNonBlack(window.grab().toImage(), kTrainerPanelArea.toAlignedRect()));

    DealAtStakeTen(window);
    // The card numbers must be the hand DealAcesNext queued at stake ten; they are not read from
    // the machine, so the two have to agree.
    const HoldValues values = ValueHolds({1, 14, 31, 48, 15}, 10);
    // holds[0] is the best hold; marks 0b00011 set the first two positions, which the text shows
    // as "A♠ A♣ - - -".
    ASSERT_EQ(values.holds[0].marks, 0b00011);
    // The expected worth is formatted by the same FractionDecimal to four places, so the panel's
    // rounding must match it exactly.
    const QString best =
        QString("BEST A♠ A♣ - - - %1")
            .arg(QString::fromStdString(FractionDecimal(values.holds[0].perUnit, 4)));
    EXPECT_TRUE(PanelSays(panel, best)) << panel.accessibleDescription().toStdString();
    EXPECT_TRUE(panel.accessibleDescription().contains("MACHINE A♠ A♣ - - -"));

    // The player throws the aces away and draws.
    SendKey(window, Qt::Key_1, "1");
    SendKey(window, Qt::Key_2, "2");
    window.Tick();
    SendKey(window, Qt::Key_Return, "\r");
    // Marks 0 is the line that holds nothing, printed "- - - - -": what the player chose after
    // releasing both aces.
    const Fraction cost = CostAgainstBest(values, 0);
    EXPECT_TRUE(
        PanelSays(panel, QString("YOU - - - - - %1 cost %2 a unit")
                             .arg(QString::fromStdString(FractionDecimal(WorthOf(values, 0), 4)))
                             .arg(QString::fromStdString(FractionDecimal(cost, 4)))))
        << panel.accessibleDescription().toStdString();
    // Throwing the aces away gives up far more than the default line: a major mistake.
    const double kept = ToDouble(WorthOf(values, 0)) / ToDouble(values.holds[0].perUnit);
    EXPECT_TRUE(panel.accessibleDescription().contains(
        QString("THIS RUN %1% 1 mistake in 1 hand, 1 major").arg(100 * kept, 0, 'f', 2)))
        << panel.accessibleDescription().toStdString();
    // The stored mode outlives the window, so it is set back to Off for the tests that follow.
    SaveTrainerMode(TrainerMode::Off);
}

// The tutor stops a draw that throws a pair of aces away: the machine never
// sees that press, the panel says what the holds give up, and the same press
// again draws as held.
TEST(TrainerPanel, TheTutorHoldsBackACostlyDrawUntilAskedAgain) {
    SaveTrainerMode(TrainerMode::Tutor);
    TestMachine t;
    DealAcesNext(t.platform);
    GameWindow window(t.m);
    window.show();
    TrainerPanel& panel = PanelOf(window);
    DealAtStakeTen(window);
    const HoldValues values = ValueHolds({1, 14, 31, 48, 15}, 10);
    ASSERT_TRUE(PanelSays(panel, "BEST A♠ A♣")) << panel.accessibleDescription().toStdString();

    SendKey(window, Qt::Key_1, "1");
    SendKey(window, Qt::Key_2, "2");
    window.Tick();
    // Both holds are gone before the draw, so the press the tutor stops is the costly no-hold
    // line.
    ASSERT_EQ(KeptMarks(t.s()), 0) << "every hold released";
    const Fraction cost = CostAgainstBest(values, 0);
    const QString worth = QString::fromStdString(FractionDecimal(WorthOf(values, 0), 4));
    const QString costText = QString::fromStdString(FractionDecimal(cost, 4));
    EXPECT_TRUE(panel.accessibleDescription().contains(
        QString("YOU - - - - - %1 %2 a unit below the best").arg(worth, costText)))
        << "the holds' worth as they stand: " << panel.accessibleDescription().toStdString();
    // Snapshot after the releases; the first Return must leave it unchanged because the tutor
    // keeps that press from the machine.
    const std::string held = JsonLine(DumpJson(t.m));
    SendKey(window, Qt::Key_Return, "\r");
    EXPECT_EQ(JsonLine(DumpJson(t.m)), held) << "the machine saw the first draw press";
    // After the stopped press the wording turns from "below the best" to "gives up".
    EXPECT_TRUE(panel.accessibleDescription().contains(
        QString("YOU - - - - - %1 gives up %2 a unit").arg(worth, costText)))
        << panel.accessibleDescription().toStdString();

    // The same press a second time is let through, and the hand is drawn with nothing held.
    SendKey(window, Qt::Key_Return, "\r");
    EXPECT_TRUE(HandDrawn(t.s())) << "asked again, the hand is drawn as held";
    SaveTrainerMode(TrainerMode::Off);
}

}  // namespace
}  // namespace quibo
