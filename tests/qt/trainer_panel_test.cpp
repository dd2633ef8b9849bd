// The trainer in the window: T is the window's own key, kept between runs;
// after a deal the panel names the best hold and its worth, after the draw
// how the player's holds compared.
#include "ui/trainer_panel.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QKeyEvent>

#include "qt_test_helpers.h"
#include "test_machine.h"
#include "tools/dump.h"
#include "ui/game_window.h"
#include "ui/player_settings.h"

namespace quibo {
namespace {

using testing::AnyNonBlack;
using testing::SendKey;
using testing::TestMachine;

TrainerPanel& PanelOf(GameWindow& window) {
    const auto panels = testing::ChildWidgets<TrainerPanel>(window);
    EXPECT_EQ(panels.size(), 1u);
    return *panels.front();
}

TEST(TrainerPanel, TTogglesTheKeptTrainerAndNeverReachesTheMachine) {
    SaveTrainerOn(false);
    TestMachine t;
    const std::string before = JsonLine(DumpJson(t.m));
    {
        GameWindow window(t.m);
        window.show();
        EXPECT_FALSE(PanelOf(window).On()) << "off at first";
        EXPECT_FALSE(PanelOf(window).isVisible());
        SendKey(window, Qt::Key_T, "t");
        EXPECT_TRUE(PanelOf(window).On());
        EXPECT_TRUE(PanelOf(window).isVisible());
        SendKey(window, Qt::Key_T, "t", true);
        EXPECT_TRUE(PanelOf(window).On()) << "holding T down toggles once";
        EXPECT_TRUE(LoadTrainerOn());
    }
    {
        GameWindow window(t.m);
        window.show();
        EXPECT_TRUE(PanelOf(window).isVisible()) << "the next start has it on";
        SendKey(window, Qt::Key_T, "T");
        EXPECT_FALSE(PanelOf(window).isVisible());
        EXPECT_FALSE(LoadTrainerOn());
    }
    EXPECT_EQ(JsonLine(DumpJson(t.m)), before) << "the machine saw T";
}

// Runs the window's events until the panel says `text`, or gives up.
bool PanelSays(TrainerPanel& panel, const QString& text) {
    const QDeadlineTimer deadline(20000);
    while (!panel.accessibleDescription().contains(text) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return panel.accessibleDescription().contains(text);
}

Fraction WorthOf(const HoldValues& values, int marks) {
    for (const HoldValue& hold : values.holds)
        if (hold.marks == marks) return hold.perUnit;
    return {};
}

TEST(TrainerPanel, NamesTheBestHoldAfterADealAndJudgesTheDraw) {
    SaveTrainerOn(false);
    TestMachine t;
    // Five joker lots that make no joker, then A♠ A♣ 5♦ 9♥ 2♣.
    for (double f : {0.5, 0.5, 0.5, 0.5, 0.5, 0.009615, 0.259615, 0.586538, 0.913462, 0.278846})
        t.platform.fractions.push_back(f);
    GameWindow window(t.m);
    window.show();
    EXPECT_FALSE(AnyNonBlack(window.grab().toImage(), kTrainerPanelArea.toAlignedRect())) << "the band is free";
    SendKey(window, Qt::Key_T, "t");
    TrainerPanel& panel = PanelOf(window);
    EXPECT_TRUE(panel.accessibleDescription().contains("deal a hand"));
    EXPECT_TRUE(AnyNonBlack(window.grab().toImage(), kTrainerPanelArea.toAlignedRect()));

    for (int i = 0; i < 10; ++i)
        SendKey(window, Qt::Key_Space, " ");
    SendKey(window, Qt::Key_Return, "\r");
    for (int i = 0; i < 60; ++i)
        window.Tick();
    const HoldValues values = ValueHolds({1, 14, 31, 48, 15}, 10);
    ASSERT_EQ(values.holds[0].marks, 0b00011);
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
    const Fraction cost = CostAgainstBest(values, 0);
    EXPECT_TRUE(
        PanelSays(panel, QString("YOU - - - - - %1 cost %2 a unit")
                             .arg(QString::fromStdString(FractionDecimal(WorthOf(values, 0), 4)))
                             .arg(QString::fromStdString(FractionDecimal(cost, 4)))))
        << panel.accessibleDescription().toStdString();
    EXPECT_TRUE(panel.accessibleDescription().contains("THIS RUN 1 mistake in 1 hand"));
    SaveTrainerOn(false);
}

}  // namespace
}  // namespace quibo
