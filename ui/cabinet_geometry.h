// The cabinet's geometry, in one place: the design's layout units and the
// pixels they become, the canvas (the game screen) with the button panel
// under it, how the whole is fitted into a window of any size, and which
// card a point on the canvas is over. Everything laid over the screen finds
// its place through these.
#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSizeF>

#include "screen/screen_model.h"

namespace quibo {

// The design's client area: 11230 x 9000 layout units, 781 x 600 pixels at 1x.
inline constexpr double kUnitsWide = 11230;
inline constexpr double kUnitsHigh = 9000;
inline constexpr int kScreenPixelsWide = 781;
inline constexpr int kScreenPixelsHigh = 600;
// What is drawn: the client area widened to take in the fifth card, which
// ends 120 layout units past its right edge; black beyond the design's area.
inline constexpr int kCanvasPixelsWide = 790;
inline constexpr int kCanvasPixelsHigh = kScreenPixelsHigh;
// The panel below the canvas, in canvas pixels at 1x; the cabinet is both.
inline constexpr int kPanelPixelsHigh = 112;
inline constexpr int kCabinetPixelsHigh = kCanvasPixelsHigh + kPanelPixelsHigh;
// The operator dialog's layout counts 15 units a pixel.
inline constexpr int kDialogUnitsPerPixel = 15;

inline constexpr double kPixelsPerUnitX = kScreenPixelsWide / kUnitsWide;
inline constexpr double kPixelsPerUnitY = kScreenPixelsHigh / kUnitsHigh;

// Layout units to canvas pixels at 1x, and back.
constexpr double UnitsToPixelsX(double units) {
    return units * kPixelsPerUnitX;
}
constexpr QRectF UnitsToPixels(double left, double top, double width, double height) {
    return {left * kPixelsPerUnitX, top * kPixelsPerUnitY, width * kPixelsPerUnitX,
            height * kPixelsPerUnitY};
}
constexpr QPointF PixelsToUnits(QPointF canvasPixel) {
    return {canvasPixel.x() / kPixelsPerUnitX, canvasPixel.y() / kPixelsPerUnitY};
}
// The operator dialog's widgets: its units to its pixels.
constexpr QRect DialogPixels(int left, int top, int width, int height) {
    return {left / kDialogUnitsPerPixel, top / kDialogUnitsPerPixel, width / kDialogUnitsPerPixel,
            height / kDialogUnitsPerPixel};
}

// The cabinet scaled into a widget: the canvas at `origin`, `scale` widget
// pixels a canvas pixel; the panel follows straight below the canvas.
struct ScreenFit {
    double scale;
    QPointF origin;
};

// The whole cabinet scaled into a widget of this size, keeping its shape,
// centred with black bars beside or above it.
ScreenFit FitCabinet(QSizeF widget);
// Where the canvas and the panel land in the widget for that fit.
QRectF CanvasArea(const ScreenFit& fit);
QRectF PanelArea(const ScreenFit& fit);
// The canvas pixel (at 1x) under a point of the widget.
QPointF CanvasPixelAt(const ScreenFit& fit, QPointF widgetPoint);

// Where `area` (canvas pixels at 1x) lands in a widget that shows the canvas
// at `canvasInWidget`, for the widgets laid over the screen.
QRect AreaInWidget(const QRectF& canvasInWidget, const QRectF& area);

// The hand position (1 to 5) whose card, or HOLD label under it, lies at
// this canvas pixel (at 1x); 0 for anywhere else.
int CardPositionAt(QPointF canvasPixel);
// The column of a hand position's card, in canvas pixels at 1x.
constexpr double CardColumnLeft(int position) {
    return UnitsToPixelsX(HandColumnCentre(position) - kCardWidth / 2);
}

}  // namespace quibo
