// Drawing helpers shared by the pictures: design coordinates and text outlines.
#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace quibo::art {

// From here on the painter draws in a picture's own coordinates, (0, 0) to
// `design`, stretched onto `box`.
void MapDesign(QPainter& painter, const QRectF& box, QSizeF design);

enum class Face { Serif, Sans, Mono };

struct FontStyle {
    Face face = Face::Sans;
    bool bold = false;
    bool italic = false;
};

// Text is drawn as outlines so that it scales like the rest of the picture;
// the families are named so that every machine draws the same letters.
QFont ArtFont(FontStyle style);

// Whether `text` is written in Latin letters only (Khmer is not).
bool LatinOnly(const QString& text);

// Which height of the text fills the box: the ink itself, or a whole line
// from the capitals' top to the descenders' bottom, so that lines with and
// without descenders have letters of the same size.
enum class Extent { Ink, Line };

// The outline of `text` as large as fits `box`. Letters may be narrowed a
// little before they are made smaller.
QPainterPath FitText(const QString& text, FontStyle style, const QRectF& box, Extent extent,
                     Qt::Alignment align = Qt::AlignCenter);

// Raised letters: a light edge up and left, a shadow down and right.
void FillEmbossed(QPainter& painter, const QPainterPath& path, const QBrush& face,
                  const QColor& light, const QColor& shadow, qreal depth);

}  // namespace quibo::art
