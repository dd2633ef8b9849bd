// The lettering and colours of the pages and panels laid over the screen
// (the help page, the recall and statistics pages, the trainer's panel), and
// how a page drawn at canvas pixels begins: one set, so that they read as one
// cabinet.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QWidget>

namespace quibo {

inline const QColor kOverlayText(255, 255, 255);
inline const QColor kOverlayHeading(255, 255, 0);
inline const QColor kOverlayHint(0, 220, 220);
// The help page and the trainer sit on the pay table's deep blue; recall on
// green, so that a recalled game is never taken for the one in play.
inline const QColor kOverlayBackground(0, 0, 40);
inline const QColor kRecallBackground(0, 30, 0);

// Sized in pixels at 1x; Khmer letters, which DejaVu lacks, from the Khmer family.
QFont OverlayFont(int pixels, bool bold = false);

// A page drawn at the canvas's pixels at 1x: its background filled, the
// painter smoothing and scaled to the page's size as it stands.
void BeginCanvasPage(QPainter& painter, const QWidget& page, const QColor& background);

}  // namespace quibo
