#include "ui/game_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QSettings>
#include <QStringList>
#include <QTest>
#include <QTextToSpeech>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "core/game_facts.h"
#include "qt_test_helpers.h"
#include "storage/save_file.h"
#include "test_machine.h"
#include "tools/dump.h"
#include "ui/chart_page.h"
#include "ui/esc_hint.h"
#include "ui/help_page.h"
#include "ui/panel_table.h"
#include "ui/player_settings.h"
#include "ui/qt_platform.h"
#include "ui/recall_page.h"
#include "ui/sound_player.h"
#include "ui/table_part_names.h"

namespace quibo {
namespace {

using testing::AnyNonBlack;
using testing::SendKey;
using testing::TestMachine;
using testing::Ticks;

TEST(GameWindow, DeliversKeysToTheEngineAndPaintsTheModel) {
    TestMachine t;
    GameWindow window(t.m);
    window.show();

    SendKey(window, Qt::Key_Space, " ");
    EXPECT_EQ(t.m.state.stake, 1);
    EXPECT_EQ(t.m.state.credit, kFreshCredit - 1);

    const QImage image = window.grab().toImage();
    ASSERT_EQ(image.size(), QSize(kCanvasPixelsWide, kCabinetPixelsHigh));
    // The bottom pay-table row, " 7 BETTER", and the empty band below the table.
    EXPECT_TRUE(AnyNonBlack(image, QRect(45, 232, 100, 17)));
    EXPECT_FALSE(AnyNonBlack(image, QRect(45, 262, 100, 17)));
}

TEST(GameWindow, TickWhileAMessageBoxIsOpenIsDropped) {
    TestMachine t;
    GameWindow window(t.m);
    const double before = t.m.state.blinkCounter;
    QtPlatform boxes;
    // Runs inside the box's event loop, as the window's timer would.
    QTimer::singleShot(0, [&] {
        window.Tick();
        EXPECT_EQ(t.m.state.blinkCounter, before);
        QApplication::activeModalWidget()->close();
    });
    boxes.ShowMessage("Wait", "Inform", MessageButtons::Ok);
    window.Tick();
    EXPECT_EQ(t.m.state.blinkCounter, before + 0.5);
}

// A shown window, key presses sent to it, and its pages over the screen.
struct ShownWindow {
    TestMachine t;
    GameWindow window{t.m};
    ShownWindow() { window.show(); }
    void Press(Qt::Key key, const QString& text = {}) { SendKey(window, key, text); }
    template <typename PageWidget>
    PageWidget* Page() {
        const auto pages = testing::ChildWidgets<PageWidget>(window);
        return pages.size() == 1 ? pages.front() : nullptr;
    }
};

// F1 shows the help page over the screen; the next key, whatever it is, only
// closes it. The machine sees neither.
TEST(GameWindow, TheHelpPageTakesItsKeysForItself) {
    ShownWindow w;
    w.Press(Qt::Key_F1);
    QWidget* help = w.Page<HelpPage>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(w.t.m.state.keyCount, 0);
    w.Press(Qt::Key_Space, " ");
    EXPECT_FALSE(help->isVisible());
    EXPECT_EQ(w.t.m.state.keyCount, 0) << "the closing key does not reach the machine";
    w.Press(Qt::Key_Space, " ");
    EXPECT_EQ(w.t.m.state.stake, 1);
}

// F1 on the help page turns to the strategy chart for the stake in force;
// the next key only closes it. The machine sees none of them.
TEST(GameWindow, F1AgainTurnsTheHelpPageToTheStrategyChart) {
    ShownWindow w;
    w.Press(Qt::Key_F1);
    w.Press(Qt::Key_F1);
    QWidget* chart = w.Page<ChartPage>();
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->isVisible());
    EXPECT_FALSE(w.Page<HelpPage>()->isVisible());
    w.Press(Qt::Key_Space, " ");
    EXPECT_FALSE(chart->isVisible());
    EXPECT_EQ(w.t.m.state.keyCount, 0) << "no key of the pages reaches the machine";
}

// F2 shows the recall pages; Left and Right step through a game, Up and Down
// change the game, any other key closes them, and the machine sees none of
// these keys.
TEST(GameWindow, TheRecallPagesTakeTheirKeysForThemselves) {
    ShownWindow w;
    QWidget* recall = w.Page<RecallPage>();
    ASSERT_NE(recall, nullptr);
    w.Press(Qt::Key_F2);
    EXPECT_TRUE(recall->isVisible());
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Down, Qt::Key_Up})
        w.Press(key);
    EXPECT_TRUE(recall->isVisible()) << "stepping and turning keep the pages up";
    w.Press(Qt::Key_Return);
    EXPECT_FALSE(recall->isVisible());
    EXPECT_EQ(w.t.m.state.keyCount, 0) << "no key of the pages reaches the machine";
    w.Press(Qt::Key_Space, " ");
    EXPECT_EQ(w.t.m.state.stake, 1);
}

TEST(GameWindow, CloseBoxSavesAndQuits) {
    TestMachine t;
    GameWindow window(t.m);
    window.show();
    window.close();
    EXPECT_TRUE(t.m.ended);
    EXPECT_TRUE(SaveFileLength(t.m).has_value());
}

// Esc during a hand does nothing in the machine, so the window says why over
// the prompt band for a while; between hands Esc still saves and quits.
TEST(GameWindow, EscDuringAHandShowsAHintInsteadOfQuitting) {
    ShownWindow w;
    EscHint* hint = w.Page<EscHint>();
    ASSERT_NE(hint, nullptr);
    w.Press(Qt::Key_Space, " ");
    w.Press(Qt::Key_Return, "\r");
    for (int tick = 0; tick < 60; ++tick)
        w.window.Tick();  // the five cards slid in
    w.Press(Qt::Key_Escape);
    EXPECT_FALSE(w.t.m.ended);
    EXPECT_FALSE(SaveFileLength(w.t.m).has_value());
    EXPECT_TRUE(hint->isVisible());
    const ScreenFit fit = FitCabinet(w.window.size());
    const QRectF canvas(fit.origin, QSizeF(kCanvasPixelsWide, kCanvasPixelsHigh) * fit.scale);
    std::vector<Elem> faces;
    for (int c = 1; c <= 52; ++c)
        faces.push_back(CardElem(c));
    for (int p = 1; p <= 5; ++p)
        faces.push_back(JokerElem(p));
    int shown = 0;
    for (Elem id : faces) {
        const Element& face = At(w.t.m.screen, id);
        if (!face.visible) continue;
        ++shown;
        EXPECT_FALSE(hint->geometry().intersects(AreaInWidget(canvas, DrawnRect(id, face))))
            << face.name << " stays in view";
    }
    EXPECT_EQ(shown, 5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !hint->isVisible(); }, 5000))
        << "the hint goes away by itself";

    ShownWindow between;
    between.Press(Qt::Key_Escape);
    EXPECT_TRUE(between.t.m.ended);
    EXPECT_FALSE(between.Page<EscHint>()->isVisible());
}

// A window key that flips a setting kept for the next start: M the sound,
// V the voice, C calm motion.
struct KeptToggle {
    const char* name;
    Qt::Key key;
    const char* text;
    bool (*kept)();  // as the next start reads it
};

class WindowToggle : public ::testing::TestWithParam<KeptToggle> {};

TEST_P(WindowToggle, FlipsTheKeptSettingOnceAPressAndNeverReachesTheMachine) {
    const KeptToggle& toggle = GetParam();
    TestMachine t;
    GameWindow window(t.m);
    const Whole presses = t.s().keyCount;
    ASSERT_FALSE(toggle.kept());
    SendKey(window, toggle.key, toggle.text);
    EXPECT_TRUE(toggle.kept());
    SendKey(window, toggle.key, toggle.text, true);
    EXPECT_TRUE(toggle.kept()) << "holding the key down toggles once";
    SendKey(window, toggle.key, QString(toggle.text).toUpper());
    EXPECT_FALSE(toggle.kept());
    EXPECT_EQ(t.s().keyCount, presses) << "the key handler saw the key";
    SendKey(window, Qt::Key_Space, " ");
    EXPECT_EQ(t.s().keyCount, presses + 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, WindowToggle,
                         ::testing::Values(KeptToggle{"sound", Qt::Key_M, "m",
                                                      [] { return SoundPlayer().Muted(); }},
                                           KeptToggle{"voice", Qt::Key_V, "v", LoadVoiceOn},
                                           KeptToggle{"calm", Qt::Key_C, "c", LoadCalmMotion}),
                         [](const auto& info) { return std::string(info.param.name); });

bool MutedSetting() {
    return LoadSoundMuted();
}

void SendKeypadKey(GameWindow& window, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeypadModifier);
    QCoreApplication::sendEvent(&window, &press);
}

// The player's [keys]: B bets, Q holds card 2, the sound moved to G leaves M
// to the machine; the keypad's digits and Enter act as the main ones.
TEST(GameWindow, ThePlayersKeysAndTheKeypadActAsTheMachinesOwn) {
    QSettings settings("quibo", "player");
    settings.setValue("keys/bet", "B");
    settings.setValue("keys/hold2", "Q");
    settings.setValue("keys/sound", "G");
    TestMachine t;
    GameWindow window(t.m);
    settings.remove("keys");

    SendKey(window, Qt::Key_B, "b");
    EXPECT_EQ(t.s().stake, 1);
    SendKeypadKey(window, Qt::Key_Enter);
    EXPECT_EQ(t.s().handPhase, 1);
    Ticks(window, 40);
    const Whole held = t.s().holdFlag2;
    SendKeypadKey(window, Qt::Key_2);
    EXPECT_EQ(t.s().holdFlag2, held + 1);
    SendKey(window, Qt::Key_Q, "q");
    EXPECT_EQ(t.s().holdFlag2, held + 2);

    const Whole presses = t.s().keyCount;
    SendKey(window, Qt::Key_M, "m");
    EXPECT_FALSE(MutedSetting());
    EXPECT_EQ(t.s().keyCount, presses + 1) << "M is a plain key once the sound moved";
    SendKey(window, Qt::Key_G, "g");
    EXPECT_TRUE(MutedSetting());
    EXPECT_EQ(t.s().keyCount, presses + 1);
    SendKey(window, Qt::Key_G, "g");
}

// Calm motion changes only what is painted: two windows, one calm, given the
// same keys and ticks, leave their machines in the same state step by step,
// while the calm one shows a dealt card whole before the other has opened it.
TEST(GameWindow, CalmMotionLeavesTheMachineAsItIs) {
    QSettings settings("quibo", "player");
    TestMachine calmMachine, plainMachine;
    settings.setValue("look/calmMotion", true);
    GameWindow calm(calmMachine.m);
    settings.setValue("look/calmMotion", false);
    GameWindow plain(plainMachine.m);
    settings.remove("look");
    int stepsCompared = 0, pictureDiffered = 0;
    auto both = [&](const std::function<void(GameWindow&)>& step) {
        step(calm);
        step(plain);
        ASSERT_EQ(DumpJson(calmMachine.m), DumpJson(plainMachine.m)) << "step " << stepsCompared;
        ++stepsCompared;
        pictureDiffered += calm.grab().toImage() != plain.grab().toImage();
    };
    auto key = [&](Qt::Key k, const char* text) {
        both([k, text](GameWindow& w) { SendKey(w, k, text); });
    };
    auto ticks = [&](int count) {
        for (int i = 0; i < count; ++i)
            both([](GameWindow& w) { Ticks(w, 1); });
    };
    key(Qt::Key_Space, " ");
    key(Qt::Key_Return, "\r");
    ticks(40);
    key(Qt::Key_1, "1");
    key(Qt::Key_3, "3");
    key(Qt::Key_Return, "\r");
    ticks(60);
    EXPECT_GT(pictureDiffered, 0) << "calm motion painted nothing differently";
}

std::vector<QString> PartNames(GameWindow& window) {
    std::vector<QString> names;
    for (QObject* child : window.children())
        if (auto* widget = qobject_cast<QWidget*>(child))
            if (!widget->accessibleName().isEmpty()) names.push_back(widget->accessibleName());
    return names;
}

bool Named(GameWindow& window, const QString& name) {
    const std::vector<QString> names = PartNames(window);
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A screen reader finds the dealt cards by name among the window's
// accessible children, a hold in the card's name. (The event a new name
// raises needs the accessibility bus: the AT-SPI test in a display hears it.)
TEST(GameWindow, TheCardsAreAccessibleByNameWithTheirHolds) {
    TestMachine t;
    GameWindow window(t.m);
    window.show();
    EXPECT_TRUE(Named(window, "card 1: none"));
    SendKey(window, Qt::Key_Space, " ");
    SendKey(window, Qt::Key_Return, "\r");
    Ticks(window, 40);
    const HandCards hand = HandCardsOf(t.s());
    for (int p = 1; p <= 5; ++p) {
        QString name = QString("card %1: %2").arg(p).arg(CardName(hand[p - 1]));
        if (KeptAtDraw(t.s(), p)) name += ", held";
        EXPECT_TRUE(Named(window, name)) << name.toStdString();
    }
    EXPECT_TRUE(Named(window, "stake 1"));
    EXPECT_TRUE(Named(window, "hold cards with 1 to 5, then Enter to draw"));

    const bool held = KeptAtDraw(t.s(), 2);
    SendKey(window, Qt::Key_2, "2");
    Ticks(window, 1);
    const QString card2 = QString("card 2: %1").arg(CardName(hand[1]));
    EXPECT_TRUE(Named(window, held ? card2 : card2 + ", held"));
}

void SendShiftedKey(GameWindow& window, Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::ShiftModifier, text);
    QCoreApplication::sendEvent(&window, &press);
}

// The reading keys tell the screen reader (and the voice, when on) what was
// asked for, and never reach the machine: Shift with a hold key reads that
// card instead of holding it, H the hand, B the money.
TEST(GameWindow, ReadingKeysTellACardTheHandAndTheMoney) {
    TestMachine t;
    GameWindow window(t.m);
    SendKey(window, Qt::Key_Space, " ");
    SendKey(window, Qt::Key_Return, "\r");
    Ticks(window, 40);
    const HandCards hand = HandCardsOf(t.s());
    auto cardName = [&](int p) {
        const QString name = QString("card %1: %2").arg(p).arg(CardName(hand[p - 1]));
        return KeptAtDraw(t.s(), p) ? name + ", held" : name;
    };
    const auto before = DumpJson(t.m);

    SendShiftedKey(window, Qt::Key_NumberSign, "#");
    EXPECT_EQ(window.accessibleDescription(), cardName(3));
    SendShiftedKey(window, Qt::Key_NumberSign, "#");
    EXPECT_EQ(window.accessibleDescription(), cardName(3)) << "asked again, told again";
    SendKey(window, Qt::Key_H, "h");
    QStringList names;
    for (int p = 1; p <= 5; ++p)
        names << cardName(p);
    EXPECT_EQ(window.accessibleDescription(), names.join("; "));
    SendKey(window, Qt::Key_B, "b");
    EXPECT_EQ(window.accessibleDescription(), QString("credit %1; stake 1").arg(kFreshCredit - 1));
    EXPECT_EQ(DumpJson(t.m), before) << "a reading key changed the machine";
}

// With the voice on the game plays on; where the desktop has nothing to
// speak with (as in CI) the screen reader is told why.
TEST(GameWindow, WithTheVoiceOnTheGamePlaysOn) {
    TestMachine t;
    GameWindow window(t.m);
    SendKey(window, Qt::Key_V, "v");
    if (QTextToSpeech::availableEngines().isEmpty()) {
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return window.accessibleDescription() == "no speech engine on this desktop"; }));
    }
    SendKey(window, Qt::Key_Space, " ");
    SendKey(window, Qt::Key_Return, "\r");
    Ticks(window, 40);
    EXPECT_TRUE(HoldsOpen(t.s()));
    SendKey(window, Qt::Key_V, "v");
}

// Where there is no sound device (as here, offscreen) the game is silent;
// where there is one, it plays. Neither says anything while a hand is played.
QStringList said;

TEST(GameWindow, AHandWithItsSoundsPrintsNothing) {
    TestMachine t;
    GameWindow window(t.m);  // looks for the sound device, once
    said.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { said << text; });
    auto ticks = [&](int count) {
        for (int i = 0; i < count; ++i)
            window.Tick();
    };
    SendKey(window, Qt::Key_Space, " ");
    SendKey(window, Qt::Key_Return, "\r");
    ticks(40);
    EXPECT_EQ(t.s().handPhase, 1) << "five cards landed";
    SendKey(window, Qt::Key_Return, "\r");
    ticks(100);
    SendKey(window, Qt::Key_Backspace, "");
    ticks(200);
    qInstallMessageHandler(previous);
    EXPECT_TRUE(said.isEmpty()) << said.join('\n').toStdString();
}

}  // namespace
}  // namespace quibo
