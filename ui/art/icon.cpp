// The window icon: a red-edged card with the frog's face, simple enough to
// read at 16 pixels.
#include <QRadialGradient>

#include "ui/art/card_parts.h"
#include "ui/art/drawing.h"
#include "ui/art/painters.h"

namespace quibo::art {

namespace {

constexpr QSizeF kIconSize{64, 64};

}  // namespace

void DrawIcon(QPainter& painter, const QRectF& box) {
    MapDesign(painter, box, kIconSize);
    painter.setPen(QPen(kCardRed, 4));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(9, 3, 46, 58), 7, 7);
    // The corner hearts only where there are pixels enough to make them out.
    if (box.height() >= 32) {
        DrawSuit(painter, Suit::Hearts, QPointF(17.5, 12), 8);
        DrawSuit(painter, Suit::Hearts, QPointF(46.5, 52), 8, true);
    }

    const QColor dark(20, 90, 28);
    QRadialGradient skin(QPointF(32, 36), 18, QPointF(27, 30));
    skin.setColorAt(0, QColor(140, 222, 110));
    skin.setColorAt(1, QColor(56, 160, 48));
    painter.setPen(QPen(dark, 1.6));
    painter.setBrush(skin);
    painter.drawEllipse(QPointF(24, 27), 7, 7);
    painter.drawEllipse(QPointF(40, 27), 7, 7);
    painter.drawEllipse(QPointF(32, 39), 15, 10);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(24, 27), 4.6, 4.6);
    painter.drawEllipse(QPointF(40, 27), 4.6, 4.6);
    painter.setBrush(QColor(20, 20, 30));
    painter.drawEllipse(QPointF(25, 28), 2.5, 2.5);
    painter.drawEllipse(QPointF(39, 28), 2.5, 2.5);
    QPainterPath smile;
    smile.moveTo(24, 40);
    smile.quadTo(32, 47, 40, 40);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(dark, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(smile);
}

}  // namespace quibo::art
