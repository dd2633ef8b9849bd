// What the window tests share: finding the window's own widgets and the
// dialogs it opens, sending it keys and ticks, and reading what it painted.
#pragma once

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QString>
#include <QTest>
#include <QWidget>
#include <vector>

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

}  // namespace quibo::testing
