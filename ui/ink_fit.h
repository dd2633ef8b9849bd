// Lettering fitted by its ink: Khmer vowels and subscripts reach far above
// and below the line, so a word is made smaller, a pixel at a time, until
// its ink fits the room it has.
#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

namespace quibo {

struct InkFit {
    QFont font;
    QRectF ink;  // of the text set at the origin's baseline in `font`
};

// From `font`'s pixel size down to `smallestPixels`; at the smallest, the
// ink may still overrun.
InkFit FitInk(QFont font, const QString& text, const QRectF& room, double smallestPixels);

}  // namespace quibo
