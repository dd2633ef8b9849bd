#include "ui/art/drawing.h"

#include <QFontMetricsF>
#include <QTransform>
#include <algorithm>

namespace quibo::art {

namespace {

// Large enough that outlines keep the font's shapes when scaled down.
constexpr int kOutlinePixels = 200;
constexpr qreal kNarrowest = 0.72;

// Latin letters come from the first families; Khmer letters, which those
// lack, from the Khmer family after them: Moul, the lettering of Khmer signs
// and titles, where the Latin letters are a serif.
QStringList Families(Face face) {
    switch (face) {
        case Face::Serif:
            return {"Liberation Serif", "DejaVu Serif", "Khmer OS Muol Light"};
        case Face::Mono:
            return {"Liberation Mono", "DejaVu Sans Mono", "Khmer OS System"};
        case Face::Sans:
            break;
    }
    return {"Liberation Sans", "DejaVu Sans", "Khmer OS System"};
}

}  // namespace

void MapDesign(QPainter& painter, const QRectF& box, QSizeF design) {
    painter.translate(box.topLeft());
    painter.scale(box.width() / design.width(), box.height() / design.height());
}

QFont ArtFont(FontStyle style) {
    QFont font;
    font.setFamilies(Families(style.face));
    font.setPixelSize(kOutlinePixels);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

bool LatinOnly(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x250; });
}

QPainterPath FitText(const QString& text, FontStyle style, const QRectF& box, Extent extent,
                     Qt::Alignment align) {
    const QFont font = ArtFont(style);
    QPainterPath raw;
    raw.addText(0, 0, font, text);
    const QRectF ink = raw.boundingRect();
    if (ink.isEmpty()) return raw;
    const QFontMetricsF metrics(font);
    // Latin lines run from the capitals' top to the descenders' bottom, so that
    // lines with and without ascenders match; Khmer vowels and subscripts
    // reach beyond both, so such a line fills the box by its ink, or a low
    // box letters it too small to read.
    const bool latin = LatinOnly(text);
    qreal top = -metrics.capHeight();
    qreal bottom = metrics.descent();
    if (extent == Extent::Ink || !latin) {
        top = ink.top();
        bottom = ink.bottom();
    }

    qreal sy = box.height() / (bottom - top);
    const qreal sx = std::min(sy, box.width() / ink.width());
    if (sx < kNarrowest * sy) sy = sx / kNarrowest;

    const qreal width = ink.width() * sx;
    const qreal height = (bottom - top) * sy;
    qreal x = box.center().x() - width / 2;
    if (align & Qt::AlignLeft) x = box.left();
    if (align & Qt::AlignRight) x = box.right() - width;
    qreal y = box.center().y() - height / 2;
    if (align & Qt::AlignTop) y = box.top();
    if (align & Qt::AlignBottom) y = box.bottom() - height;

    QTransform place;
    place.translate(x - ink.left() * sx, y - top * sy);
    place.scale(sx, sy);
    return place.map(raw);
}

void FillEmbossed(QPainter& painter, const QPainterPath& path, const QBrush& face,
                  const QColor& light, const QColor& shadow, qreal depth) {
    painter.fillPath(path.translated(depth, depth), shadow);
    painter.fillPath(path.translated(-depth / 2, -depth / 2), light);
    painter.fillPath(path, face);
}

}  // namespace quibo::art
