/*
 * Paints the court cards' framed picture in card coordinates: a cream frame, a bust mirrored top
 * and bottom, a seam line, two edges and a gold medallion with the rank's letter. DrawCourtFigures
 * fills the frame, then calls DrawHalf twice with a half turn about the card centre in between.
 * DrawHalf clips to the frame's upper half and lays down the robe, the rank's head and a corner
 * suit symbol, all inside save and restore. Each painter sets its own pen and brush before
 * drawing, and later shapes cover earlier ones, so the order of calls decides what shows.
 */
#include "ui/art/court_figures.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include "ui/art/drawing.h"

namespace quibo::art {

namespace {

// The frame's centre is (42.5, 48.5), the card centre, so the half turn maps the frame onto
// itself.
const QRectF kFrame(17, 9, 51, 79);
const QColor kGold(222, 172, 40);
const QColor kGoldDark(150, 104, 10);
const QColor kBlue(36, 78, 190);
const QColor kSkin(247, 211, 174);
const QColor kInk(70, 40, 20);

// A vertical gradient from pale gold at `top` to kGold at `bottom`. Callers pass a shape's own top
// and base so that the gradient spans exactly that shape.
QBrush GoldBrush(qreal top, qreal bottom) {
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, QColor(255, 228, 120));
    g.setColorAt(1, kGold);
    return g;
}

// The shoulders reach down to y 49, just past the clip at 48.5, so each half's robe meets its
// mirrored copy without a gap.
void DrawRobe(QPainter& painter, Suit suit) {
    QPainterPath robe;
    robe.moveTo(21.5, 49);
    robe.cubicTo(21.5, 41, 28, 37.2, 35.5, 36.5);
    robe.lineTo(49.5, 36.5);
    robe.cubicTo(57, 37.2, 63.5, 41, 63.5, 49);
    robe.closeSubpath();
    painter.setPen(QPen(kGoldDark, 0.5));
    painter.setBrush(SuitColour(suit));
    painter.drawPath(robe);

    // A blue front edged in gold, and gold studs on the cloth.
    painter.setPen(QPen(kGold, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(kBlue);
    // The triangle's point at y 49 is cut by the clip, and the mirrored half completes it into a
    // diamond across the seam.
    painter.drawPolygon(QPolygonF({QPointF(36.5, 36.6), QPointF(48.5, 36.6), QPointF(42.5, 49)}));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kGold);
    // The studs come in mirrored pairs about x 42.5: 27.5 and 57.5, 31.5 and 53.5, 25.5 and 59.5.
    for (QPointF stud : {QPointF(27.5, 43.5), QPointF(31.5, 40.2), QPointF(25.5, 47.2),
                         QPointF(57.5, 43.5), QPointF(53.5, 40.2), QPointF(59.5, 47.2)})
        painter.drawEllipse(stud, 0.9, 0.9);
    painter.setPen(QPen(kInk, 0.4));
    painter.setBrush(kSkin);
    // The neck runs from y 32 to 36.8; the face drawn afterwards reaches down to 34.7 and covers
    // its top.
    painter.drawRect(QRectF(39.8, 32, 5.4, 4.8));
}

// Shared by all three heads and centred on x 42.5, so features mirror pairwise.
void DrawFace(QPainter& painter) {
    painter.setPen(QPen(kInk, 0.5));
    painter.setBrush(kSkin);
    painter.drawEllipse(QPointF(42.5, 26.5), 7, 8.2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    painter.drawEllipse(QPointF(39.8, 25.6), 0.95, 1.05);
    painter.drawEllipse(QPointF(45.2, 25.6), 0.95, 1.05);
    // Translucent pink cheeks, so the skin shows through.
    painter.setBrush(QColor(255, 150, 150, 120));
    painter.drawEllipse(QPointF(38.6, 29), 1.5, 1);
    painter.drawEllipse(QPointF(46.4, 29), 1.5, 1);
    painter.setPen(QPen(kInk, 0.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(38.3, 23.5), QPointF(41, 23.1));
    painter.drawLine(QPointF(44, 23.1), QPointF(46.7, 23.5));
    painter.drawLine(QPointF(42.6, 26), QPointF(42, 28.6));
    painter.setPen(QPen(QColor(200, 40, 50), 0.9, Qt::SolidLine, Qt::RoundCap));
    // The mouth sits at y 31, inside the region the king's beard later covers.
    painter.drawLine(QPointF(41.2, 31), QPointF(43.8, 31));
}

// A white collar with the black tails of ermine.
void DrawErmine(QPainter& painter) {
    painter.setPen(QPen(QColor(150, 150, 160), 0.4));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(42.5, 37.6), 12.5, 3.4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kCardBlack);
    for (qreal x : {33.0, 37.5, 47.5, 52.0})
        painter.drawEllipse(QPointF(x, 37.8), 0.6, 0.9);
}

// Ermine goes first and the crown last, so the crown overlaps the top of the head.
void DrawKing(QPainter& painter) {
    DrawErmine(painter);
    DrawFace(painter);
    QPainterPath beard;
    beard.moveTo(35.6, 27.5);
    beard.cubicTo(35.8, 34, 39, 38.5, 42.5, 39.5);
    beard.cubicTo(46, 38.5, 49.2, 34, 49.4, 27.5);
    // The beard's inner edge rises to y 29.6 at the middle, leaving the chin area between it and
    // the outer curve filled.
    beard.cubicTo(47.5, 32, 45.5, 29.6, 42.5, 29.6);
    beard.cubicTo(39.5, 29.6, 37.5, 32, 35.6, 27.5);
    painter.setPen(QPen(QColor(90, 55, 25), 0.4));
    painter.setBrush(QColor(150, 96, 46));
    painter.drawPath(beard);
    painter.setPen(QPen(QColor(200, 40, 50), 0.9, Qt::SolidLine, Qt::RoundCap));
    // The face's mouth at y 31 is hidden under the beard, so the king gets his own mouth lower
    // down.
    painter.drawLine(QPointF(41.4, 32), QPointF(43.6, 32));

    QPainterPath crown;
    crown.moveTo(34.5, 20.5);
    crown.lineTo(33.8, 11.5);
    crown.lineTo(38.3, 15.5);
    crown.lineTo(42.5, 9.8);
    crown.lineTo(46.7, 15.5);
    crown.lineTo(51.2, 11.5);
    crown.lineTo(50.5, 20.5);
    crown.closeSubpath();
    painter.setPen(QPen(kGoldDark, 0.5));
    painter.setBrush(GoldBrush(9.8, 20.5));
    painter.drawPath(crown);
    painter.setBrush(kGold);
    // The tip balls keep the kGoldDark pen set for the crown.
    for (QPointF tip : {QPointF(33.8, 11.5), QPointF(42.5, 9.8), QPointF(51.2, 11.5)})
        painter.drawEllipse(tip, 1.1, 1.1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(210, 20, 40));
    painter.drawEllipse(QPointF(42.5, 18.2), 1.6, 1.6);
    painter.setBrush(kBlue);
    painter.drawEllipse(QPointF(37.6, 18.5), 1.1, 1.1);
    painter.drawEllipse(QPointF(47.4, 18.5), 1.1, 1.1);
}

// A collar of white lace.
void DrawLace(QPainter& painter) {
    painter.setPen(QPen(QColor(150, 150, 160), 0.4));
    painter.setBrush(Qt::white);
    // Nine circles at 32.5, 35, ... 52.5. The limit of 52.6 keeps the last one despite the sum
    // being accumulated in floating point, and the circles mirror about x 42.5.
    for (qreal x = 32.5; x <= 52.6; x += 2.5)
        painter.drawEllipse(QPointF(x, 37.4), 1.7, 1.7);
}

// Hair is drawn first so that the lace and face cover it; the fringe is then laid over the face.
void DrawQueen(QPainter& painter) {
    // Long hair falls behind the face to the shoulders.
    const QPen hairEdge(QColor(120, 70, 20), 0.4);
    const QColor hairColour(214, 150, 50);
    QPainterPath hair;
    hair.moveTo(42.5, 17.2);
    hair.cubicTo(32, 17.2, 33, 29, 31.5, 38.5);
    hair.lineTo(53.5, 38.5);
    hair.cubicTo(52, 29, 53, 17.2, 42.5, 17.2);
    painter.setPen(hairEdge);
    painter.setBrush(hairColour);
    painter.drawPath(hair);
    DrawLace(painter);
    DrawFace(painter);
    painter.setPen(hairEdge);
    painter.setBrush(hairColour);
    // Angles are in sixteenths of a degree, so 0 to 180 × 16 is the upper half. The chord's
    // rectangle is centred on x 42.5 and covers the forehead.
    painter.drawChord(QRectF(35.4, 18.3, 14.2, 9), 0, 180 * 16);

    // A tiara of three arches, each topped by a pearl.
    QPainterPath tiara;
    tiara.moveTo(36, 20.5);
    tiara.quadTo(36.5, 14, 39.3, 15.2);
    tiara.quadTo(41, 10.8, 42.5, 10.8);
    tiara.quadTo(44, 10.8, 45.7, 15.2);
    tiara.quadTo(48.5, 14, 49, 20.5);
    tiara.closeSubpath();
    painter.setPen(QPen(kGoldDark, 0.5));
    painter.setBrush(GoldBrush(10.8, 20.5));
    painter.drawPath(tiara);
    painter.setBrush(Qt::white);
    // The pearls keep the kGoldDark pen from the tiara.
    for (QPointF pearl : {QPointF(37.3, 14.8), QPointF(42.5, 10.3), QPointF(47.7, 14.8)})
        painter.drawEllipse(pearl, 1.1, 1.1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(210, 20, 40));
    painter.drawEllipse(QPointF(42.5, 17.2), 1.4, 1.7);
}

// The feather is drawn before the beret, so the beret hides the feather's base.
void DrawJack(QPainter& painter) {
    painter.setPen(QPen(kGoldDark, 0.4));
    painter.setBrush(GoldBrush(36, 39));
    painter.drawRoundedRect(QRectF(33.5, 36, 18, 2.8), 1.2, 1.2);
    painter.setPen(QPen(QColor(90, 50, 15), 0.4));
    painter.setBrush(QColor(140, 84, 30));
    painter.drawEllipse(QPointF(35.9, 28), 2.4, 5);
    painter.drawEllipse(QPointF(49.1, 28), 2.4, 5);
    DrawFace(painter);

    // A feathered beret with a gold band.
    QPainterPath feather;
    feather.moveTo(47.5, 18.5);
    feather.cubicTo(50.5, 14, 53.5, 12, 57, 11.8);
    feather.cubicTo(55, 15, 52.5, 18.5, 47.5, 19.8);
    feather.closeSubpath();
    painter.setPen(QPen(QColor(120, 10, 20), 0.4));
    painter.setBrush(QColor(220, 40, 50));
    painter.drawPath(feather);
    painter.setPen(QPen(QColor(15, 35, 100), 0.5));
    painter.setBrush(kBlue);
    painter.drawEllipse(QPointF(41.6, 17.4), 10.5, 4.8);
    painter.setPen(QPen(kGoldDark, 0.4));
    painter.setBrush(GoldBrush(19.2, 22));
    painter.drawRoundedRect(QRectF(34.8, 19.2, 15.4, 2.8), 1, 1);
}

// The clip is 79 / 2 = 39.5 high, from y 9 to 48.5, the card centre. Anything crossing the centre
// line is cut there and the mirrored half fills the rest.
void DrawHalf(QPainter& painter, int rank, Suit suit) {
    painter.save();
    painter.setClipRect(QRectF(kFrame.left(), kFrame.top(), kFrame.width(), kFrame.height() / 2));
    DrawRobe(painter, suit);
    if (rank == 11) DrawJack(painter);
    if (rank == 12) DrawQueen(painter);
    if (rank == 13) DrawKing(painter);
    // After the half turn this symbol lands at (85 − 24, 97 − 17) = (61, 80).
    DrawSuit(painter, suit, QPointF(24, 17), 8);
    // Restoring drops the clip along with the pen and brush set inside.
    painter.restore();
}

// Called after both halves, with the painter upright again, so the letter reads upright over the
// seam.
void DrawMedallion(QPainter& painter, int rank, Suit suit) {
    // The focal point is set 3 units up and left for a highlight.
    QRadialGradient ring(kCardCentre, 8.6, kCardCentre - QPointF(3, 3));
    ring.setColorAt(0, QColor(255, 236, 150));
    ring.setColorAt(1, kGold);
    painter.setPen(QPen(kGoldDark, 0.6));
    painter.setBrush(ring);
    painter.drawEllipse(kCardCentre, 8.6, 8.6);
    painter.setBrush(QColor(255, 252, 240));
    painter.drawEllipse(kCardCentre, 6.6, 6.6);
    // Rank 11 picks J, 12 picks Q and 13 picks K.
    const QString letter = QString(QChar("JQK"[rank - 11]));
    // An 8.4 square has a diagonal of about 11.9, which fits inside the 13.2-wide inner disc.
    const QRectF letterBox(kCardCentre.x() - 4.2, kCardCentre.y() - 4.2, 8.4, 8.4);
    painter.fillPath(FitText(letter, {Face::Serif, true}, letterBox, Extent::Ink),
                     SuitColour(suit));
}

}  // namespace

void DrawCourtFigures(QPainter& painter, int rank, Suit suit) {
    // No pen, so the fill has no edge; the edges are stroked after the halves.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(252, 246, 226));
    painter.drawRect(kFrame);
    for (int half = 0; half < 2; ++half) {
        DrawHalf(painter, rank, suit);
        TurnAboutCentre(painter);
    }
    // The gold line at the centre height covers the seam where the two clipped halves meet.
    painter.setPen(QPen(kGold, 0.8));
    painter.drawLine(QPointF(kFrame.left(), kCardCentre.y()),
                     QPointF(kFrame.right(), kCardCentre.y()));
    // From here on the rectangles are only stroked, so they do not cover the busts.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(SuitColour(suit), 0.9));
    painter.drawRect(kFrame);
    painter.setPen(QPen(kGold, 0.6));
    painter.drawRect(kFrame.adjusted(1.3, 1.3, -1.3, -1.3));
    DrawMedallion(painter, rank, suit);
}

}  // namespace quibo::art
