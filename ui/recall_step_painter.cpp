/*
 * Paints one recalled step and gives steps their names. PaintRecallStep clears the page to black
 * and has PaintScreen draw the step's stored screen scaled to the page's width. It then scales the
 * painter to canvas units and lays the RECALL mark over the screen, and the foot band over both.
 * The naming functions turn the journal's stored strings and step kinds into translated text, and
 * a string they do not recognise falls to the last choice.
 */
#include "ui/recall_step_painter.h"

#include <QCoreApplication>
#include <iterator>

#include "core/hand_class.h"
#include "ui/cabinet_geometry.h"
#include "ui/overlay_style.h"
#include "ui/screen_painter.h"

namespace quibo {
namespace {

// The band at the foot of the screen, over the signature line and the quit
// hint, where no step shows anything of the game.
constexpr double kBandTop = 532;
constexpr int kBandLetterPixels = 14;
// The mark's letters are 120 pixels high, large enough to cross the whole canvas.
constexpr int kMarkLetterPixels = 120;
// Red, and faint enough that the cards read through it.
const QColor kMarkColour(255, 40, 40, 90);

QString GuessText(const std::string& guess) {
    if (guess == "big") return QCoreApplication::translate("RecallPage", "Big");
    if (guess == "small") return QCoreApplication::translate("RecallPage", "Small");
    // Any guess other than "big" or "small" reads as given up.
    return QCoreApplication::translate("RecallPage", "given up");
}

void PaintMark(QPainter& painter) {
    painter.save();
    painter.setFont(OverlayFont(kMarkLetterPixels, true));
    painter.setPen(kMarkColour);
    // The painter is moved to the canvas centre and turned 18 degrees anticlockwise, so the word
    // lies diagonally across the middle.
    painter.translate(kCanvasPixelsWide / 2.0, kCanvasPixelsHigh / 2.0);
    painter.rotate(-18);
    // The box is centred on the new origin, so AlignCenter puts the word at the canvas centre, and
    // its double width leaves room for the whole word.
    const QRectF box(-kCanvasPixelsWide, -kCanvasPixelsHigh / 2.0, 2.0 * kCanvasPixelsWide,
                     kCanvasPixelsHigh);
    painter.drawText(box, Qt::AlignCenter, QCoreApplication::translate("RecallPage", "RECALL"));
    // Restoring the painter undoes the rotation and the mark's pen before the band is painted.
    painter.restore();
}

void PaintBand(QPainter& painter, const QString& heading, const QString& name,
               const QString& keys) {
    // The band runs from 532 to the foot of the canvas and covers whatever the step's screen shows
    // there.
    painter.fillRect(QRectF(0, kBandTop, kCanvasPixelsWide, kCanvasPixelsHigh - kBandTop),
                     kRecallBackground);
    const QRectF line(30, kBandTop + 3, kCanvasPixelsWide - 40, 21);
    const std::pair<QString, QColor> lines[] = {
        {heading, kOverlayText}, {name, kOverlayHeading}, {keys, kOverlayHint}};
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        painter.setPen(lines[i].second);
        // The keys' line is the longest: smaller letters keep it whole.
        painter.setFont(
            OverlayFont(i + 1 == std::size(lines) ? kBandLetterPixels - 2 : kBandLetterPixels));
        // The three lines are 21 pixels apart, with tops at 535, 556 and 577.
        painter.drawText(line.translated(0, 21.0 * static_cast<double>(i)),
                         Qt::AlignLeft | Qt::AlignVCenter, lines[i].first);
    }
}

}  // namespace

QString OutcomeText(const std::string& outcome) {
    if (outcome == "won") return QCoreApplication::translate("RecallPage", "won");
    if (outcome == "lost") return QCoreApplication::translate("RecallPage", "lost");
    // Any outcome other than "won" or "lost" reads as none.
    return QCoreApplication::translate("RecallPage", "none");
}

QString RecallStepName(const RecallStep& step, const GameRecord& g) {
    switch (step.kind) {
        case RecallStepKind::Dealt:
            return QCoreApplication::translate("RecallPage", "Dealt, with the machine's hint");
        case RecallStepKind::Held:
            return QCoreApplication::translate("RecallPage", "Held");
        case RecallStepKind::Drawn:
            return QCoreApplication::translate("RecallPage", "Drawn: %1, win %2")
                .arg(ClassName(g.handClass))
                .arg(g.win);
        case RecallStepKind::DoubleUp: {
            // Double-ups are numbered from 1 in the step, so index doubleUp - 1 is used.
            const DoubleUpRecord& d = g.doubleUps[static_cast<std::size_t>(step.doubleUp - 1)];
            return QCoreApplication::translate("RecallPage", "Double-up %1: %2, %3")
                .arg(step.doubleUp)
                .arg(GuessText(d.guess), OutcomeText(d.outcome));
        }
        case RecallStepKind::End:
            // End leaves the switch for the return below, which also serves any kind the switch
            // does not name.
            break;
    }
    return QCoreApplication::translate("RecallPage", "End: credit %1 before, %2 after")
        .arg(g.creditBefore)
        .arg(g.creditAfter);
}

void PaintRecallStep(QPainter& painter, const QWidget& page, const RecallStep& step,
                     const QString& heading, const QString& name, const QString& keys) {
    painter.fillRect(page.rect(), Qt::black);
    const double scale = page.width() / double{kCanvasPixelsWide};
    // The dirty rectangle is the whole canvas, so every element of the step's screen is painted.
    PaintScreen(painter, step.screen, ScreenFit{scale, QPointF()},
                QRectF(0, 0, kCanvasPixelsWide, kCanvasPixelsHigh), page.devicePixelRatioF());
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.scale(scale, page.height() / double{kCanvasPixelsHigh});
    PaintMark(painter);
    PaintBand(painter, heading, name, keys);
}

}  // namespace quibo
