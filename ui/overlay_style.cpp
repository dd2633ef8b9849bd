/*
 * Gives the overlay pages their one font and starts a canvas page with the background filled,
 * smoothing on and the painter scaled.
 */
#include "ui/overlay_style.h"

#include "ui/cabinet_geometry.h"

namespace quibo {

QFont OverlayFont(int pixels, bool bold) {
    QFont font;
    font.setFamilies({"DejaVu Sans", "Khmer OS System"});
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void BeginCanvasPage(QPainter& painter, const QWidget& page, const QColor& background) {
    painter.fillRect(page.rect(), background);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Width and height scale separately, so a page not in the canvas's proportions is stretched to
    // fill it.
    painter.scale(page.width() / double{kCanvasPixelsWide},
                  page.height() / double{kCanvasPixelsHigh});
}

}  // namespace quibo
