// The joker with its frog, and the two card backs.
#include <QLinearGradient>
#include <QRadialGradient>

#include "ui/art/card_parts.h"
#include "ui/art/drawing.h"
#include "ui/art/painters.h"

namespace quibo::art {

namespace {

const QColor kFrogGreen(70, 176, 60);
const QColor kFrogDark(24, 96, 30);
const QColor kFrogBelly(206, 236, 150);

// The focal point is offset up and left by a third and a half of the radius, which puts the
// highlight there.
QRadialGradient FrogSkin(QPointF centre, qreal radius) {
    QRadialGradient g(centre, radius, centre - QPointF(radius / 3, radius / 2));
    g.setColorAt(0, QColor(140, 220, 110));
    g.setColorAt(1, kFrogGreen);
    return g;
}

void DrawEye(QPainter& painter, QPointF centre) {
    painter.setPen(QPen(kFrogDark, 0.8));
    painter.setBrush(FrogSkin(centre, 8));
    painter.drawEllipse(centre, 7.6, 7.6);
    painter.setBrush(Qt::white);
    painter.setPen(QPen(kFrogDark, 0.5));
    painter.drawEllipse(centre + QPointF(0, 0.6), 5.6, 5.6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 20, 30));
    // Each pupil is shifted towards the card's centre line. For example, the eye at x 32.5 gets
    // its pupil at 33.8, and the eye at 52.5 gets its pupil at 51.2.
    const QPointF pupil = centre + QPointF(centre.x() < 42.5 ? 1.3 : -1.3, 1.4);
    painter.drawEllipse(pupil, 3, 3.3);
    painter.setBrush(Qt::white);
    painter.drawEllipse(pupil + QPointF(-1, -1.2), 1, 1);
}

void DrawFrog(QPainter& painter) {
    // Back legs folded at the sides, then the body, the front feet, the head.
    painter.setPen(QPen(kFrogDark, 0.8));
    // One gradient, centred on the body, fills both legs and the body, so they are lit as one
    // shape.
    painter.setBrush(FrogSkin(QPointF(42.5, 74), 24));
    painter.drawEllipse(QPointF(23.5, 80), 8, 6.5);
    painter.drawEllipse(QPointF(61.5, 80), 8, 6.5);
    painter.drawEllipse(QPointF(42.5, 73), 18, 14);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kFrogBelly);
    painter.drawEllipse(QPointF(42.5, 76), 11, 9);
    painter.setPen(QPen(kFrogDark, 0.7));
    painter.setBrush(kFrogGreen);
    // Two front feet, each with three toes 2.8 apart.
    for (qreal x : {32.5, 52.5}) {
        for (qreal toe : {-2.8, 0.0, 2.8})
            painter.drawEllipse(QPointF(x + toe, 87), 1.8, 1.5);
    }
    // The head is drawn after the body so it overlaps the body's top; the eyes go over the head.
    painter.setBrush(FrogSkin(QPointF(42.5, 57), 20));
    painter.drawEllipse(QPointF(42.5, 58), 20, 12);
    DrawEye(painter, QPointF(32.5, 46.5));
    DrawEye(painter, QPointF(52.5, 46.5));

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 120, 140, 150));
    painter.drawEllipse(QPointF(28, 61), 3.4, 2.2);
    painter.drawEllipse(QPointF(57, 61), 3.4, 2.2);
    painter.setBrush(kFrogDark);
    painter.drawEllipse(QPointF(40.6, 55), 0.7, 0.6);
    painter.drawEllipse(QPointF(44.4, 55), 0.7, 0.6);
    QPainterPath smile;
    smile.moveTo(31, 59);
    smile.cubicTo(36, 66.5, 49, 66.5, 54, 59);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kFrogDark, 1.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(smile);
}

// Draws two sets of diagonals 7 apart, clipped to `area`.
void DrawLattice(QPainter& painter, const QRectF& area, const QColor& colour) {
    painter.save();
    painter.setClipRect(area);
    painter.setPen(QPen(colour, 0.7));
    constexpr qreal kStep = 7;
    const qreal span = area.width() + area.height();
    // A line starts at the top at left + d and ends height further left at the bottom. It reaches
    // the bottom-right corner only when d ≥ width + height. For the 71 × 83 inner area that is d =
    // 154, giving 23 lines in each direction.
    for (qreal d = 0; d <= span; d += kStep) {
        painter.drawLine(QPointF(area.left() + d, area.top()),
                         QPointF(area.left() + d - area.height(), area.bottom()));
        painter.drawLine(QPointF(area.right() - d, area.top()),
                         QPointF(area.right() - d + area.height(), area.bottom()));
    }
    // Restoring removes the clip and the lattice pen.
    painter.restore();
}

}  // namespace

void DrawJoker(QPainter& painter, const QRectF& box) {
    MapDesign(painter, box, kCardSize);
    DrawBlankCard(painter, Qt::white);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(30, 70, 200), 2));
    // Two nested borders: a blue one and a thinner red one inside it.
    painter.drawRoundedRect(QRectF(3.5, 3.5, 78, 90), 4, 4);
    painter.setPen(QPen(QColor(210, 30, 40), 1));
    painter.drawRoundedRect(QRectF(6.5, 6.5, 72, 84), 2.5, 2.5);
    // Extent::Ink lets the letters' own ink fill the 61 × 20 box.
    painter.fillPath(
        FitText("Joker", {Face::Serif, true, true}, QRectF(12, 10, 61, 20), Extent::Ink),
        QColor(150, 10, 24));
    DrawFrog(painter);
}

void DrawCover(QPainter& painter, const QRectF& box, bool light) {
    MapDesign(painter, box, kCardSize);
    // A diagonal gradient from corner to corner; `light` picks the paler palette.
    QLinearGradient ground(0, 0, kCardSize.width(), kCardSize.height());
    ground.setColorAt(0, light ? QColor(110, 160, 240) : QColor(22, 52, 150));
    ground.setColorAt(1, light ? QColor(64, 118, 214) : QColor(8, 26, 96));
    DrawBlankCard(painter, ground);

    const QColor line = light ? QColor(255, 255, 255, 110) : QColor(90, 130, 230);
    const QRectF inner(7, 7, 71, 83);
    DrawLattice(painter, inner, line);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 1.4));
    painter.drawRoundedRect(QRectF(4, 4, 77, 89), 3.5, 3.5);
    painter.setPen(QPen(light ? kCardRed : Qt::white, 0.8));
    painter.drawRect(inner);

    // The monogram on an oval cartouche.
    painter.setBrush(ground);
    painter.setPen(QPen(light ? kCardRed : Qt::white, 1.6));
    painter.drawEllipse(kCardCentre, 24, 30);
    painter.setPen(QPen(Qt::white, 0.7));
    painter.drawEllipse(kCardCentre, 21, 27);
    const QPainterPath q =
        FitText("Q", {Face::Serif, true, true}, QRectF(25, 27, 35, 43), Extent::Ink);
    // On the light back the letter is white with a red outline; on the dark back it is a plain
    // white fill.
    if (light) {
        painter.setPen(QPen(kCardRed, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::white);
        painter.drawPath(q);
    } else {
        painter.fillPath(q, Qt::white);
    }
}

}  // namespace quibo::art
