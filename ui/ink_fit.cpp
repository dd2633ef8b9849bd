/*
 * Shrinks a font one pixel at a time until the text's ink fits the room.
 */
#include "ui/ink_fit.h"

#include <QPainterPath>
#include <algorithm>

namespace quibo {

InkFit FitInk(QFont font, const QString& text, const QRectF& room, double smallestPixels) {
    InkFit fit{font, {}};
    // A pixel size already below the floor skips the loop, so the font comes back unchanged with
    // empty ink.
    for (int pixels = font.pixelSize(); pixels >= std::max(1.0, smallestPixels); --pixels) {
        fit.font.setPixelSize(pixels);
        QPainterPath path;
        path.addText(0, 0, fit.font, text);
        fit.ink = path.boundingRect();
        if (fit.ink.width() <= room.width() && fit.ink.height() <= room.height()) break;
    }
    return fit;
}

}  // namespace quibo
