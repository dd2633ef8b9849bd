/*
 * Draws and drives the drill's practice table. DrillPage keeps its own Drill and random engine,
 * turns keys and clicks into the drill's hold, draw and deal calls, and repaints after each.
 * DrillLines builds the text under the cards from the Drill alone. That text is used for painting
 * and, after opening and after each draw or deal, for the accessible description. Layout is in 1x
 * canvas units, scaled to the widget when painting and scaled back for clicks.
 */
#include "ui/drill_page.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include "core/cards.h"
#include "core/hand_class.h"
#include "ui/art/pictures.h"
#include "ui/cabinet_geometry.h"
#include "ui/overlay_style.h"
#include "ui/trainer_figures.h"
#include "ui/trainer_panel.h"

namespace quibo {
namespace {

// The table at 1x on the canvas.
constexpr double kCardsTop = 70;
constexpr double kCardWide = 120;
constexpr double kCardHigh = 168;
constexpr double kCardGap = 25;
// Centres the five cards: they and their four gaps take 5 × 120 + 4 × 25 = 700 canvas pixels, and
// the rest of the width is split evenly on either side.
constexpr double kCardsLeft = (kCanvasPixelsWide - 5 * kCardWide - 4 * kCardGap) / 2;
// Leaves room below the cards for the HELD mark, which is drawn 4 under a card and is 24 high.
constexpr double kLinesTop = kCardsTop + kCardHigh + 40;
constexpr double kLineHigh = 26;
const QColor kPracticeBackground(40, 0, 40);  // never the pay table's blue: this is practice

// Positions run 1 to 5, as the keys do; each card is 145 to the right of the one before.
QRectF CardBox(int position) {
    return QRectF(kCardsLeft + (position - 1) * (kCardWide + kCardGap), kCardsTop, kCardWide,
                  kCardHigh);
}

// Only for a drawn hand: it reads the verdict and the values without a check, taking holds[0] as
// the best hold.
QString Verdict(const TrainerSession& score) {
    const TrainerVerdict& verdict = *score.verdict;
    const HoldValue& best = score.values->holds[0];
    if (!verdict.mistake)
        return QCoreApplication::translate("DrillPage", "You kept the best hold.");
    return QCoreApplication::translate("DrillPage",
                                       "The best hold was %1, worth %2 a unit; yours gave up %3.")
        .arg(KeptCardsText(score.cards, best.marks), WorthText(best.perUnit),
             WorthText(verdict.costPerUnit));
}

}  // namespace

QStringList DrillLines(const Drill& drill) {
    const TrainerSession& score = drill.score;
    QStringList lines;
    // Without hands there is only the heading and the how-to line; keys and clicks that act on a
    // hand are ignored then too.
    if (drill.hands.empty())
        return {QCoreApplication::translate("DrillPage", "DRILL"),
                QCoreApplication::translate("DrillPage",
                                            "No hands to drill yet: with the trainer on, the hands "
                                            "it judges come back here. D or Esc leaves.")};
    lines << QCoreApplication::translate(
                 "DrillPage", "DRILL: hand %1 of %2, stake %3, for practice: no credit is played")
                 .arg(drill.dealt)
                 .arg(drill.hands.size())
                 .arg(score.stake);
    if (!drill.drawn) {
        lines << QCoreApplication::translate(
            "DrillPage", "1 to 5 keep cards, Enter draws, D or Esc leaves the drill.");
    } else {
        lines << QCoreApplication::translate("DrillPage",
                                             "%1: it would pay %2. Enter deals the next hand.")
                     .arg(QString(ClassName(drill.finalClass)).toUpper())
                     .arg(drill.won);
        // 0b11111 keeps all five cards, so the first text is the whole dealt hand.
        lines << QCoreApplication::translate("DrillPage", "Dealt %1; you kept %2.")
                     .arg(KeptCardsText(score.cards, 0b11111),
                          KeptCardsText(score.cards, drill.holds));
        lines << Verdict(score);
    }
    if (score.handsJudged > 0)
        lines << QCoreApplication::translate(
                     "DrillPage", "This drill: %1 hands, %2 of the best return kept, mistakes: %3.")
                     .arg(score.handsJudged)
                     .arg(ShareText(ReturnKept(score)))
                     .arg(score.mistakes);
    return lines;
}

DrillPage::DrillPage(QWidget* parent) : QWidget(parent) {
    setAccessibleName("Drill");
    hide();
}

void DrillPage::Open(std::vector<DrillHand> hands) {
    // A drill that cannot start is replaced by an empty one, which shows the no-hands text.
    if (!StartDrill(drill_, std::move(hands))) drill_ = Drill{};
    setAccessibleDescription(DrillLines(drill_).join('\n'));
    show();
    raise();
    update();
}

void DrillPage::TakeKey(const QKeyEvent& event) {
    const int key = event.key();
    // Hiding does not end the handling, but D and Esc match none of the keys below, so nothing
    // else happens.
    if (key == Qt::Key_D || key == Qt::Key_Escape) hide();
    if (drill_.hands.empty()) return;
    // Qt's digit keys are consecutive, so Key_3 gives position 3.
    if (key >= Qt::Key_1 && key <= Qt::Key_5) Hold(key - Qt::Key_1 + 1);
    if (key == Qt::Key_Return || key == Qt::Key_Enter) DrawOrDeal();
}

void DrillPage::Hold(int position) {
    ToggleDrillHold(drill_, position);
    update();
}

// Enter alternates: it draws a dealt hand with the page's own engine, and once the hand is drawn
// it deals the next.
void DrillPage::DrawOrDeal() {
    if (drill_.drawn)
        DealDrillHand(drill_);
    else
        DrawDrillHand(drill_, random_);
    setAccessibleDescription(DrillLines(drill_).join('\n'));
    update();
}

void DrillPage::mousePressEvent(QMouseEvent* event) {
    if (drill_.hands.empty()) return;
    // Converts to the canvas units CardBox uses, scaling by the width ratio alone; in a widget
    // half the canvas width, a click's coordinates double.
    const QPointF at = event->position() * (kCanvasPixelsWide / double(width()));
    for (int position = 1; position <= 5; ++position)
        if (CardBox(position).contains(at)) Hold(position);
}

void DrillPage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kPracticeBackground);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // From here everything is drawn in canvas units, stretched separately across and down to fill
    // the widget.
    painter.scale(width() / double(kCanvasPixelsWide), height() / double(kCanvasPixelsHigh));
    for (int position = 1; position <= 5 && !drill_.hands.empty(); ++position) {
        const int card = drill_.table[position - 1];
        const QRectF box = CardBox(position);
        art::DrawPicture(
            painter, box,
            card == kJoker ? art::Picture(art::PictureKind::Joker) : art::Picture::Card(card));
        // Bit p - 1 of holds marks position p as held; only held cards get the HELD mark.
        if (!(drill_.holds & (1 << (position - 1)))) continue;
        painter.setFont(OverlayFont(16, true));
        painter.setPen(kOverlayHeading);
        painter.drawText(QRectF(box.left(), box.bottom() + 4, box.width(), 24), Qt::AlignCenter,
                         QCoreApplication::translate("DrillPage", "HELD"));
    }
    const QStringList lines = DrillLines(drill_);
    for (int i = 0; i < lines.size(); ++i) {
        painter.setFont(OverlayFont(i == 0 ? 15 : 14, i == 0));
        painter.setPen(i == 0 ? kOverlayHeading : kOverlayText);
        const double y = i == 0 ? 20 : kLinesTop + (i - 1) * kLineHigh;
        painter.drawText(QRectF(20, y, kCanvasPixelsWide - 40, kLineHigh), Qt::AlignLeft, lines[i]);
    }
}

}  // namespace quibo
