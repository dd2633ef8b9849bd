// The button panel in the game window: its buttons light as the machine's
// keys would act, a click presses the key through the window's own path, a
// click on a card holds it, each button has an accessible name, and the
// panel keeps its place under the screen at any window size.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>
#include <map>
#include <string>

#include "core/double_up_states.h"
#include "qt_test_helpers.h"
#include "test_machine.h"
#include "ui/button_panel.h"
#include "ui/game_window.h"
#include "ui/help_page.h"
#include "ui/player_settings.h"
#include "ui/recall_page.h"

namespace quibo {
namespace {

using testing::SendKey;
using testing::TestMachine;
using testing::Ticks;

std::string NameOf(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name).toStdString() : std::string();
}

// The panel's buttons by their accessible names, as a screen reader finds them.
std::map<std::string, PanelButtonWidget*> Buttons(GameWindow& window) {
    std::map<std::string, PanelButtonWidget*> byName;
    for (PanelButtonWidget* button : testing::ChildWidgets<PanelButtonWidget>(window))
        byName[NameOf(button)] = button;
    return byName;
}

TEST(ButtonPanel, EveryButtonHasItsAccessibleName) {
    TestMachine t;
    GameWindow window(t.m);
    std::map<std::string, PanelButtonWidget*> buttons = Buttons(window);
    for (const char* name :
         {"Hold card 1", "Hold card 2", "Hold card 3", "Hold card 4", "Hold card 5",
          "Bet one credit", "Deal or draw", "Collect the win", "Show help", "Sound on or off",
          "Trainer: off, coach or tutor", "Save and quit", "Statistics of the recorded games"})
        EXPECT_TRUE(buttons.contains(name)) << name;
    EXPECT_EQ(buttons.size(), kPanelButtonCount);
}

// Rows added to the table must find a place of their own on the panel.
TEST(ButtonPanel, EveryButtonHasAPlaceOfItsOwnOnThePanel) {
    const QRectF panel(0, 0, kCanvasPixelsWide, kPanelPixelsHigh);
    for (std::size_t a = 0; a < kPanelButtonCount; ++a) {
        EXPECT_TRUE(panel.contains(kPanelButtons[a].place)) << kPanelButtons[a].keyHint;
        for (std::size_t b = a + 1; b < kPanelButtonCount; ++b)
            EXPECT_FALSE(kPanelButtons[a].place.intersects(kPanelButtons[b].place))
                << kPanelButtons[a].keyHint << " and " << kPanelButtons[b].keyHint;
    }
}

// A page over the screen darkens every button, since a click then only
// closes the page; closing it lights them again as the game stands.
TEST(ButtonPanel, APageUpDarkensEveryButton) {
    TestMachine t;
    GameWindow window(t.m);
    window.show();
    auto buttons = Buttons(window);
    ASSERT_TRUE(buttons["Bet one credit"]->isEnabled());
    for (Qt::Key opens : {Qt::Key_F1, Qt::Key_F2, Qt::Key_S}) {
        SCOPED_TRACE(opens);
        SendKey(window, opens);
        for (const auto& [name, button] : buttons)
            EXPECT_FALSE(button->isEnabled()) << name;
        SendKey(window, Qt::Key_Escape);
        EXPECT_TRUE(buttons["Bet one credit"]->isEnabled());
        EXPECT_TRUE(buttons["Show help"]->isEnabled());
        EXPECT_FALSE(buttons["Hold card 2"]->isEnabled()) << "lit as the game stands";
    }
}

// A hand played by clicks alone: bet, deal, a hold toggled on a button and
// on the card itself, draw; the lights follow what each key would do.
TEST(ButtonPanel, AHandPlayedByClicks) {
    TestMachine t;
    GameWindow window(t.m);
    window.show();
    auto buttons = Buttons(window);
    EXPECT_TRUE(buttons["Bet one credit"]->isEnabled());
    EXPECT_FALSE(buttons["Hold card 2"]->isEnabled()) << "no hand to hold yet";
    EXPECT_TRUE(buttons["Show help"]->isEnabled());

    QTest::mouseClick(buttons["Bet one credit"], Qt::LeftButton);
    EXPECT_EQ(t.s().stake, 1);
    QTest::mouseClick(buttons["Deal or draw"], Qt::LeftButton);
    EXPECT_EQ(t.s().handPhase, 1);
    Ticks(window, 40);
    EXPECT_TRUE(buttons["Hold card 2"]->isEnabled()) << "the cards have landed";
    EXPECT_FALSE(buttons["Bet one credit"]->isEnabled()) << "no betting in a hand";

    const Whole held = t.s().holdFlag2;
    QTest::mouseClick(buttons["Hold card 2"], Qt::LeftButton);
    EXPECT_EQ(t.s().holdFlag2, held + 1);
    Ticks(window, 1);
    // The middle of card 2 on the screen, at 1x.
    const Whole flag = t.s().holdFlag2;
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(3000 * 781 / 11230, 5300 * 600 / 9000));
    EXPECT_NE(t.s().holdFlag2, flag);
    Ticks(window, 1);

    QTest::mouseClick(buttons["Deal or draw"], Qt::LeftButton);
    EXPECT_EQ(t.s().handPhase, 2);
}

// A win waiting offers half, same and double on the hold buttons; once armed,
// the bet and deal buttons are Big and Small.
// The HOLD buttons say which cards are held, as the HOLD labels over the
// cards do: not by colour alone.
TEST(ButtonPanel, TheHoldButtonsSayWhichCardsAreHeld) {
    TestMachine t;
    t.Press({kKeySpace, kKeyEnter});
    t.Tick(40);
    const PanelLook look = PanelLookOf(t.m, {});
    for (const PanelButton& button : kPanelButtons) {
        const int position = button.action == PanelAction::Key ? HoldPositionOfKey(button.key) : 0;
        if (!position) continue;
        EXPECT_STREQ(PanelText(button, look),
                     At(t.m.screen, HoldElem(position)).visible ? "HELD" : "HOLD")
            << "card " << position;
    }
}

TEST(ButtonPanel, TheDoubleUpRelabelsTheButtons) {
    TestMachine t;
    GameWindow window(t.m);
    window.show();
    t.WinWaiting(40);
    Ticks(window, 3);
    auto offer = Buttons(window);
    ASSERT_TRUE(offer.contains("Double-up with the whole win"));
    EXPECT_TRUE(offer["Double-up with the whole win"]->isEnabled());
    EXPECT_TRUE(offer["Double-up with twice the win"]->isEnabled());
    EXPECT_FALSE(offer["Hold card 2"]->isEnabled());
    EXPECT_TRUE(offer["Collect the win"]->isEnabled());

    QTest::mouseClick(offer["Double-up with the whole win"], Qt::LeftButton);
    ASSERT_EQ(t.s().doubleUpState, kDoubleUpArmed);
    Ticks(window, 1);
    auto guess = Buttons(window);
    ASSERT_TRUE(guess.contains("Guess Big"));
    EXPECT_TRUE(guess["Guess Small"]->isEnabled());
    // A king: Big wins, Small would have lost.
    t.platform.fractions.push_back((13 - 0.5) / 52);
    QTest::mouseClick(guess["Guess Big"], Qt::LeftButton);
    EXPECT_EQ(t.s().doubleUpState, kDoubleUpOff);
    EXPECT_EQ(t.s().doubleUpCard, 13);
    EXPECT_EQ(t.s().stake, 80) << "the guess was Big";
}

// The sound, trainer, help and recall buttons are the window's own keys M, T,
// F1 and F2: the machine sees none of them, nor the click that closes a page.
TEST(ButtonPanel, TheWindowsOwnButtonsNeverReachTheMachine) {
    TestMachine t;
    GameWindow window(t.m);
    window.show();
    auto buttons = Buttons(window);
    const Whole presses = t.s().keyCount;
    const bool muted = LoadSoundMuted();
    QTest::mouseClick(buttons["Sound on or off"], Qt::LeftButton);
    EXPECT_EQ(LoadSoundMuted(), !muted);
    QTest::mouseClick(buttons["Sound on or off"], Qt::LeftButton);
    EXPECT_EQ(LoadSoundMuted(), muted);
    // The TRAINER button reads the mode it has put the trainer in.
    PanelButtonWidget* trainerButton = buttons["Trainer: off, coach or tutor"];
    const std::map<TrainerMode, QString> caps = {{TrainerMode::Off, "TRAINER"},
                                                 {TrainerMode::Coach, "COACH"},
                                                 {TrainerMode::Tutor, "TUTOR"}};
    const TrainerMode trainer = LoadTrainerMode();
    EXPECT_EQ(trainerButton->text(), caps.at(trainer));
    TrainerMode mode = trainer;
    for (int click = 0; click < 3; ++click) {
        QTest::mouseClick(trainerButton, Qt::LeftButton);
        mode = NextTrainerMode(mode);
        EXPECT_EQ(LoadTrainerMode(), mode);
        EXPECT_EQ(trainerButton->text(), caps.at(mode));
    }
    EXPECT_EQ(mode, trainer) << "three clicks go round the three modes";
    QTest::mouseClick(buttons["Show help"], Qt::LeftButton);
    HelpPage* help = testing::ChildWidgets<HelpPage>(window).front();
    EXPECT_TRUE(help->isVisible());
    // The buttons are dark while a page is up: a click on one is the window's.
    const QPoint bet = buttons["Bet one credit"]->geometry().center();
    QTest::mouseClick(&window, Qt::LeftButton, {}, bet);
    EXPECT_FALSE(help->isVisible()) << "a click closes the help page";
    EXPECT_EQ(t.s().keyCount, presses) << "and goes no further";
    QTest::mouseClick(buttons["Recall the last games"], Qt::LeftButton);
    RecallPage* recall = testing::ChildWidgets<RecallPage>(window).front();
    EXPECT_TRUE(recall->isVisible());
    QTest::mouseClick(&window, Qt::LeftButton, {}, bet);
    EXPECT_FALSE(recall->isVisible()) << "a click closes the recall pages";
    EXPECT_EQ(t.s().keyCount, presses) << "and goes no further";
}

// Twice the window, twice the panel, still straight under the screen; a wide
// window puts black bars beside the whole cabinet.
TEST(ButtonPanel, ScalesWithTheWindow) {
    TestMachine t;
    GameWindow window(t.m);
    window.show();
    auto buttons = Buttons(window);
    const QRect one = buttons["Deal or draw"]->geometry();
    window.resize(2 * kCanvasPixelsWide, 2 * kCabinetPixelsHigh);
    const QRect two = buttons["Deal or draw"]->geometry();
    EXPECT_LE(std::abs(two.left() - 2 * one.left()), 1);
    EXPECT_LE(std::abs(two.top() - 2 * one.top()), 1);
    EXPECT_LE(std::abs(two.width() - 2 * one.width()), 1);
    window.resize(kCanvasPixelsWide + 400, kCabinetPixelsHigh);
    EXPECT_EQ(buttons["Deal or draw"]->geometry(), one.translated(200, 0));
    HelpPage* help = testing::ChildWidgets<HelpPage>(window).front();
    EXPECT_EQ(help->geometry(), QRect(200, 0, kCanvasPixelsWide, kCanvasPixelsHigh));
}

}  // namespace
}  // namespace quibo
