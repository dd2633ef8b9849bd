// What the window tests share: finding the window's own widgets and the
// dialogs it opens, sending it keys and ticks, reading what it painted, and
// dealing a known hand for the trainer to speak of.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QKeyEvent>
#include <QString>
#include <QTest>
#include <QWidget>
#include <vector>

#include "tools/scripted_platform.h"
#include "ui/game_window.h"

namespace quibo::testing {

// The window's child widgets of one type. The project's widgets have no
// meta-object of their own (no moc), so findChild<T> cannot tell them apart
// from any other widget.
template <typename T>
std::vector<T*> ChildWidgets(const QWidget& parent) {
    std::vector<T*> found;
    for (QWidget* child : parent.findChildren<QWidget*>())
        if (T* typed = dynamic_cast<T*>(child)) found.push_back(typed);
    return found;
}

// A key pressed on the window, as the keyboard delivers it.
inline void SendKey(GameWindow& window, Qt::Key key, const QString& text = {},
                    bool autoRepeat = false) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text, autoRepeat);
    QCoreApplication::sendEvent(&window, &press);
}

// The window's timer, fired by hand.
inline void Ticks(GameWindow& window, int count) {
    for (int i = 0; i < count; ++i)
        window.Tick();
}

inline bool AnyNonBlack(const QImage& image, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) != Qt::black) return true;
    return false;
}

inline QWidget* ShownWindowTitled(const QString& title) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == title) return w;
    return nullptr;
}

// F10 on the game window; the operator dialog that comes up in its place.
inline QWidget* OpenOperatorDialog(GameWindow& window) {
    window.show();
    QTest::keyClick(&window, Qt::Key_F10);
    return ShownWindowTitled("Form1");
}

inline TrainerPanel& PanelOf(GameWindow& window) {
    const auto panels = ChildWidgets<TrainerPanel>(window);
    EXPECT_EQ(panels.size(), 1u);
    return *panels.front();
}

// Runs the window's events until the panel says `text`, or gives up.
inline bool PanelSays(TrainerPanel& panel, const QString& text) {
    const QDeadlineTimer deadline(20000);
    while (!panel.accessibleDescription().contains(text) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return panel.accessibleDescription().contains(text);
}

// The next deal, or the draw's new cards (none the table showed last): a
// joker lot that makes no joker for each position, then each card.
inline void QueueCards(ScriptedPlatform& platform, const std::vector<Whole>& cards) {
    for (std::size_t i = 0; i < cards.size(); ++i)
        platform.fractions.push_back(0.5);
    for (Whole card : cards)
        platform.fractions.push_back((card - 0.5) / 52);
}

// A♠ A♣ 5♦ 9♥ 2♣ next.
inline void DealAcesNext(ScriptedPlatform& platform) {
    QueueCards(platform, {1, 14, 31, 48, 15});
}

}  // namespace quibo::testing
