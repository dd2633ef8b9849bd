/*
 * Builds and drives the panel's buttons. The constructor makes one PanelButtonWidget under the
 * parent for each row of kPanelButtons. Show relights and relabels them from a new PanelLook, and
 * Place lays them out over the panel's area. Each widget keeps references to its table row, to its
 * own flag in look_.lit and to look_ itself, so it paints whatever look the panel last stored. The
 * ButtonPanel must therefore stay in place, and stay alive, as long as its widgets do.
 */
#include "ui/button_panel.h"

#include <QCoreApplication>
#include <QPainter>
#include <cmath>

#include "ui/panel_painter.h"

namespace quibo {
namespace {
QString AccessibleName(const PanelButton& button, const PanelLook& look) {
    return QCoreApplication::translate("ButtonPanel", PanelAccessibleName(button, look));
}
// What the cap reads, for whoever reads the button rather than sees it.
QString Caption(const PanelButton& button, const PanelLook& look) {
    return QCoreApplication::translate("ButtonPanel", PanelText(button, look));
}
}  // namespace

PanelButtonWidget::PanelButtonWidget(const PanelButton& button, const bool& lit,
                                     const PanelLook& look, QWidget* parent)
    : QAbstractButton(parent), button_(button), lit_(lit), look_(look) {
    // Without focus, a click on a button leaves keystrokes going to the game window.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}

void PanelButtonWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // isDown gives the pressed look while the mouse holds the button.
    PaintPanelButton(painter, rect(), button_, look_, lit_, isDown());
}

ButtonPanel::ButtonPanel(QWidget* parent, const std::function<void(const PanelButton&)>& press) {
    for (std::size_t b = 0; b < kPanelButtonCount; ++b) {
        const PanelButton& button = kPanelButtons[b];
        // Every button starts disabled; only Show enables the lit ones.
        auto* widget = new PanelButtonWidget(button, look_.lit[b], look_, parent);
        widget->setAccessibleName(AccessibleName(button, look_));
        widget->setText(Caption(button, look_));
        widget->setEnabled(false);
        // The callback is copied into the lambda, while the row is taken by reference into the
        // static table.
        QObject::connect(widget, &QAbstractButton::clicked, [press, &button] { press(button); });
        buttons_.push_back(widget);
    }
}

void ButtonPanel::Show(const PanelLook& look) {
    // An unchanged look returns at once, so Show can be called on every update without repainting
    // anything.
    if (look == look_) return;
    look_ = look;
    for (std::size_t b = 0; b < kPanelButtonCount; ++b) {
        // A dark button is disabled too: a click on it does nothing, as its key would.
        buttons_[b]->setEnabled(look_.lit[b]);
        buttons_[b]->setAccessibleName(AccessibleName(kPanelButtons[b], look_));
        buttons_[b]->setText(Caption(kPanelButtons[b], look_));
        buttons_[b]->update();
    }
}

void ButtonPanel::Place(const QRectF& area) {
    for (std::size_t b = 0; b < kPanelButtonCount; ++b) {
        const QRectF box = PanelButtonRect(kPanelButtons[b], area);
        const QPoint topLeft(std::lround(box.left()), std::lround(box.top()));
        const QPoint bottomRight(std::lround(box.right()), std::lround(box.bottom()));
        // A QRect built from two corners includes its bottom-right pixel, so one is taken off. A
        // box from 10.4 to 60.6 rounds to 10 and 61, and the widget spans 10..60, which is 51
        // pixels. Neighbouring buttons then meet without overlapping.
        buttons_[b]->setGeometry(QRect(topLeft, bottomRight - QPoint(1, 1)));
    }
}

}  // namespace quibo
