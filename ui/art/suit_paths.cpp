// The suit symbols as outlines, so they look the same on every machine.
#include <QTransform>
#include <initializer_list>

#include "ui/art/card_parts.h"

namespace quibo::art {

namespace {

// Joining paths flattens their curves to a fixed tolerance, so the parts are
// joined at a large scale and only then brought down to size.
QPainterPath Joined(std::initializer_list<QPainterPath> parts) {
    const QTransform up = QTransform::fromScale(1000, 1000);
    QPainterPath joined;
    for (const QPainterPath& part : parts)
        joined = joined.united(up.map(part));
    return joined;
}

QPainterPath Heart() {
    QPainterPath p;
    p.moveTo(0, -0.26);
    p.cubicTo(-0.06, -0.46, -0.5, -0.52, -0.5, -0.16);
    p.cubicTo(-0.5, 0.1, -0.16, 0.26, 0, 0.5);
    p.cubicTo(0.16, 0.26, 0.5, 0.1, 0.5, -0.16);
    p.cubicTo(0.5, -0.52, 0.06, -0.46, 0, -0.26);
    p.closeSubpath();
    return p;
}

// The flared foot under a spade or a club.
QPainterPath Stem() {
    QPainterPath p;
    p.moveTo(-0.03, 0.05);
    p.cubicTo(-0.04, 0.3, -0.12, 0.44, -0.24, 0.5);
    p.lineTo(0.24, 0.5);
    p.cubicTo(0.12, 0.44, 0.04, 0.3, 0.03, 0.05);
    p.closeSubpath();
    return p;
}

QPainterPath Spade() {
    QPainterPath p;
    p.moveTo(0, -0.5);
    p.cubicTo(0.2, -0.3, 0.5, -0.16, 0.5, 0.1);
    p.cubicTo(0.5, 0.34, 0.2, 0.4, 0.03, 0.22);
    p.lineTo(-0.03, 0.22);
    p.cubicTo(-0.2, 0.4, -0.5, 0.34, -0.5, 0.1);
    p.cubicTo(-0.5, -0.16, -0.2, -0.3, 0, -0.5);
    p.closeSubpath();
    return Joined({p, Stem()});
}

QPainterPath Club() {
    constexpr qreal r = 0.235;
    auto leaf = [](QPointF centre, qreal radius) {
        QPainterPath p;
        p.addEllipse(centre, radius, radius);
        return p;
    };
    return Joined({leaf(QPointF(0, -0.26), r), leaf(QPointF(-0.26, 0.09), r),
                   leaf(QPointF(0.26, 0.09), r), leaf(QPointF(0, 0.02), 0.13), Stem()});
}

QPainterPath Diamond() {
    QPainterPath p;
    p.moveTo(0, -0.5);
    p.quadTo(0.19, -0.22, 0.4, 0);
    p.quadTo(0.19, 0.22, 0, 0.5);
    p.quadTo(-0.19, 0.22, -0.4, 0);
    p.quadTo(-0.19, -0.22, 0, -0.5);
    p.closeSubpath();
    return p;
}

// Scaled to one unit high and centred, so every suit fills a pip alike.
QPainterPath Normalised(const QPainterPath& path) {
    const QRectF bounds = path.boundingRect();
    QTransform t;
    t.scale(1 / bounds.height(), 1 / bounds.height());
    t.translate(-bounds.center().x(), -bounds.center().y());
    return t.map(path);
}

}  // namespace

QPainterPath SuitPath(Suit suit) {
    static const QPainterPath kPaths[] = {Normalised(Spade()), Normalised(Club()),
                                          Normalised(Diamond()), Normalised(Heart())};
    return kPaths[static_cast<int>(suit)];
}

void DrawSuit(QPainter& painter, Suit suit, QPointF centre, qreal size, bool upsideDown) {
    QTransform t;
    t.translate(centre.x(), centre.y());
    if (upsideDown) t.rotate(180);
    t.scale(size, size);
    painter.fillPath(t.map(SuitPath(suit)), SuitColour(suit));
}

}  // namespace quibo::art
