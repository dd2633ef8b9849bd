// The window's answer to an Esc pressed during a hand: the machine ignores
// that Esc (a dealt hand cannot be left for its stake), so a short line over
// the prompt band says to draw first. It goes away by itself; the machine
// never sees it.
#pragma once

#include <QRectF>
#include <QTimer>
#include <QWidget>

#include "core/game_facts.h"
#include "core/machine.h"

namespace quibo {

class EscHint : public QWidget {
public:
    explicit EscHint(QWidget* parent);

    // The window's step: shows the hint for a while when the step was an Esc
    // that left a hand in play.
    void ExplainEsc(const Machine& m, const Step& step);
    // Over the prompt band (`band` on the canvas at 1x), wherever the screen
    // is fitted in the window.
    void Place(const QRectF& canvasInWidget, const QRectF& band);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer timer_;
};

}  // namespace quibo
