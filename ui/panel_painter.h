// Drawing the button panel with QPainter in vector strokes and text, so it is
// crisp at any size and device-pixel ratio: a lit button glows in its colour,
// a dark one is a dim grey cap.
#pragma once

#include <QPainter>
#include <QRectF>

#include "ui/panel_table.h"

namespace quibo {

// The panel's face behind the buttons, filling `area`.
void PaintPanelFace(QPainter& painter, const QRectF& area);
// One button in `box` (the painter's coordinates); `down` while it is held.
void PaintPanelButton(QPainter& painter, const QRectF& box, const PanelButton& button,
                      const PanelLook& look, bool lit, bool down);
// The face and every button, for pictures drawn without widgets.
void PaintPanel(QPainter& painter, const QRectF& area, const PanelLook& look);

// A button's label in the chosen lettering, and where in `box` it is
// written, above the key hint.
QString PanelWord(const PanelButton& button, const PanelLook& look);
QRectF PanelLabelArea(const QRectF& box);

// Where a button lies inside the panel's area.
QRectF PanelButtonRect(const PanelButton& button, const QRectF& area);

}  // namespace quibo
