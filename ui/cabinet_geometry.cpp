/*
 * Maps between the window, the 790x712 cabinet of canvas and panel, canvas pixels and layout
 * units. FitCabinet yields the ScreenFit that CanvasArea, PanelArea and CanvasPixelAt take, so it
 * is worked out first for the widget's current size.
 */
#include "ui/cabinet_geometry.h"

#include <algorithm>

namespace quibo {

ScreenFit FitCabinet(QSizeF widget) {
    // The smaller ratio wins. For a 1580x1000 widget, width gives 2 and height gives 1000/712 ≈
    // 1.40, so the scale is ≈ 1.40. The origin's x is then (1580 − 1109.6)/2 ≈ 235, leaving bars
    // on both sides.
    const double scale =
        std::min(widget.width() / kCanvasPixelsWide, widget.height() / kCabinetPixelsHigh);
    return {scale, QPointF((widget.width() - kCanvasPixelsWide * scale) / 2,
                           (widget.height() - kCabinetPixelsHigh * scale) / 2)};
}

QRectF CanvasArea(const ScreenFit& fit) {
    return {fit.origin, QSizeF(kCanvasPixelsWide, kCanvasPixelsHigh) * fit.scale};
}

QRectF PanelArea(const ScreenFit& fit) {
    return {fit.origin + QPointF(0, kCanvasPixelsHigh * fit.scale),
            QSizeF(kCanvasPixelsWide, kPanelPixelsHigh) * fit.scale};
}

QPointF CanvasPixelAt(const ScreenFit& fit, QPointF widgetPoint) {
    return (widgetPoint - fit.origin) / fit.scale;
}

QRect AreaInWidget(const QRectF& canvasInWidget, const QRectF& area) {
    const double scale = canvasInWidget.width() / kCanvasPixelsWide;
    return QRectF(canvasInWidget.topLeft() + area.topLeft() * scale, area.size() * scale)
        .toAlignedRect();
}

int CardPositionAt(QPointF canvasPixel) {
    // In layout units: the cards' boxes, and the HOLD labels down to their foot.
    const QPointF units = PixelsToUnits(canvasPixel);
    // Points above the cards or below the HOLD labels miss every card before any column is
    // checked.
    if (units.y() < 4350 || units.y() >= 6765) return 0;
    // Each column is half-open, taking its left edge but not its right, so a point on a shared
    // edge belongs to one card only.
    for (int position = 1; position <= 5; ++position)
        if (units.x() >= HandColumnCentre(position) - kCardWidth / 2 &&
            units.x() < HandColumnCentre(position) + kCardWidth / 2)
            return position;
    return 0;
}

}  // namespace quibo
