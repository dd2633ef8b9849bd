// Drawing the game screen's model with QPainter: where each element lands in
// the 781 x 600 client area, the painting of a region of it at any scale,
// and which region a change of the model needs repainted.
#pragma once

#include <QPainter>
#include <QRectF>
#include <QRegion>
#include <QSize>
#include <optional>
#include <string>
#include <vector>

#include "screen/screen_model.h"
#include "ui/cabinet_geometry.h"

namespace quibo {

// Where an element is drawn at 1x, in client-area pixels: its box, grown to
// the right for an auto-size label's caption, and for a prompt line the width
// its English words need, centred on its box.
QRectF DrawnRect(Elem id, const Element& e);

// Where the key prompts are drawn at 1x: every prompt line's box together.
QRectF PromptBand(const Screen& screen);

// Paints the part of the screen inside `dirty` (client-area pixels at 1x)
// onto a painter whose device is the widget; pictures are drawn at the
// device's own resolution.
void PaintScreen(QPainter& painter, const Screen& screen, const ScreenFit& fit, const QRectF& dirty,
                 qreal devicePixelRatio);

// What was drawn of each element at the last look, to find what changed.
class ScreenDamage {
public:
    // The area (client-area pixels at 1x) whose drawing differs from the
    // last call; everything on the first call.
    QRegion Collect(const Screen& screen);

private:
    struct Drawn {
        bool visible = false;
        QRectF rect;
        std::string caption;
        Rgb fore;
        std::optional<Rgb> back;
        int place = 0;
    };
    std::vector<Drawn> drawn_;
};

}  // namespace quibo
