/*
 * Draws the recall pages and moves between them. Open reads recent games, meters and events from
 * the journal's database, and marks the history unavailable if the database is closed or a query
 * throws; it then shows page 0. page_ indexes games_, with games_.size() as the meters page and
 * the page after it for events. When step_ is 0 the page paints a whole-game overview on the
 * canvas; above 0, the stored step's screen goes to PaintRecallStep. PageRecall maps arrow keys
 * onto ChangeGame and StepThrough and hides the page on any other key, and a mouse press hides it
 * too.
 */
#include "ui/recall_page.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include "ui/meter_lines.h"

#include "core/cards.h"
#include "core/hand_class.h"
#include "journal/events.h"
#include "journal/meters.h"
#include "journal/recall.h"
#include "journal/recall_steps.h"
#include "journal/time_text.h"
#include "ui/art/pictures.h"
#include "ui/cabinet_geometry.h"
#include "ui/event_lines.h"
#include "ui/meter_lines.h"
#include "ui/overlay_style.h"
#include "ui/recall_step_painter.h"

namespace quibo {
namespace {

// Layout at 1x on the 790 x 600 canvas.
constexpr int kLeft = 30;
constexpr QSizeF kCard(80, 112);
// Each card is 80 pixels wide, leaving a 12-pixel gap, so five cards span from 30 to 30 + 4*92 +
// 80 = 478.
constexpr double kCardGap = 92;
constexpr QSizeF kSmallCard(40, 56);
// kJoker gets the joker picture, and any other value goes to Picture::Card.
art::Picture CardPicture(Whole card) {
    return card == kJoker ? art::Picture(art::PictureKind::Joker) : art::Picture::Card(card);
}

void Write(QPainter& painter, double x, double y, const QString& text, const QColor& colour) {
    painter.setPen(colour);
    painter.drawText(QPointF(x, y), text);
}

// Five cards in a row; under each, HELD for the player's hold and "hint" for
// the machine's suggestion.
void PaintHand(QPainter& painter, double top, const QString& label, const HandCards& cards,
               const HoldMarks* held, const HoldMarks* suggested) {
    // The label sits 6 pixels above the cards' top edge.
    Write(painter, kLeft, top - 6, label, kOverlayHeading);
    for (int p = 0; p < 5; ++p) {
        const double x = kLeft + p * kCardGap;
        art::DrawPicture(painter, QRectF(QPointF(x, top), kCard), CardPicture(cards[p]));
        // Hold marks count positions from 1, so card p is tested as p + 1.
        if (held && Marked(*held, p + 1))
            Write(painter, x + 18, top + kCard.height() + 16,
                  QCoreApplication::translate("RecallPage", "HELD"), kOverlayHeading);
        // The hint line sits 16 pixels below the HELD line, so a card can show both.
        if (suggested && Marked(*suggested, p + 1))
            Write(painter, x + 22, top + kCard.height() + 32,
                  QCoreApplication::translate("RecallPage", "hint"), kOverlayHint);
    }
}

QString Amount(quibo::Money amount) {
    return QString::number(amount);
}

// A game cut short, or brought back by a restart; nothing for a plain game.
QString StatusText(const GameRecord& g) {
    // Being cut short is tested first, so a game that was both cut short and resumed shows only
    // the quit.
    if (!g.complete) return QCoreApplication::translate("RecallPage", "    (cut short by a quit)");
    if (g.resumed)
        return QCoreApplication::translate("RecallPage", "    (resumed after a restart)");
    return {};
}

QString KeysText() {
    return QCoreApplication::translate(
        "RecallPage",
        "Left / Right: the steps of this game.  Up / Down: newer and older games, then the "
        "meters and the events.  Any other key closes.");
}

}  // namespace

RecallPage::RecallPage(QWidget* parent) : QWidget(parent) {
    setAccessibleName("Recall");
    hide();
}

void RecallPage::Open(Journal& journal) {
    // Everything is cleared before reading, so a closed or failing journal shows no data left from
    // an earlier opening.
    games_.clear();
    meters_ = {};
    events_.clear();
    available_ = journal.db.IsOpen();
    if (available_) {
        try {
            games_ = ReadRecentGames(journal.db);
            meters_ = ReadMeters(journal.db);
            events_ = ReadRecentEvents(journal.db, kEventsShown);
        } catch (const SqlError&) {
            // The overview page then shows only the unavailable notice in place of any page's
            // content.
            available_ = false;
        }
    }
    // Open always starts at the newest game's whole view, whatever page was last shown.
    ShowGame(0);
    show();
    raise();
}

void RecallPage::ShowGame(int page) {
    // The clamp keeps page_ between 0 and games_.size() + 1. With ten games, pages 0 to 9 are
    // games, 10 is the meters and 11 the events. Down at 11 and Up at 0 stay put, and with no
    // games page 0 is the meters.
    page_ = std::clamp(page, 0, static_cast<int>(games_.size()) + 1);
    step_ = 0;
    steps_.clear();
    // Only game pages get steps. On the meters and events pages steps_ stays empty, so StepThrough
    // clamps to 0 and the page does not change.
    if (page_ < static_cast<int>(games_.size()))
        steps_ = RecallSteps(games_[static_cast<std::size_t>(page_)]);
    update();
}

void RecallPage::ChangeGame(int step) {
    ShowGame(page_ + step);
}

void RecallPage::StepThrough(int step) {
    // Steps are numbered from 1, so with five steps step_ runs from 0 to 5, and Left from step 1
    // returns to the whole game.
    step_ = std::clamp(step_ + step, 0, static_cast<int>(steps_.size()));
    update();
}

// page_ + 1 numbers the newest game as 1.
QString RecallPage::Heading(const GameRecord& g) const {
    return QCoreApplication::translate("RecallPage", "Game %1 of the last %2, newest first  -  %3")
        .arg(page_ + 1)
        .arg(games_.size())
        .arg(QString::fromStdString(TimeText(g.time)));
}

QString RecallPage::StepName() const {
    // step_ - 1 because 0 is the whole-game view. This is only valid when step_ is above 0, which
    // paintEvent checks before calling it.
    const std::size_t k = static_cast<std::size_t>(step_ - 1);
    return QCoreApplication::translate("RecallPage", "Step %1 of %2: %3")
        .arg(step_)
        .arg(steps_.size())
        .arg(RecallStepName(steps_[k], games_[static_cast<std::size_t>(page_)]));
}

void RecallPage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A step page covers the whole widget with the recalled screen and its band, so nothing below
    // is painted.
    if (step_ > 0) {
        const GameRecord& g = games_[static_cast<std::size_t>(page_)];
        PaintRecallStep(painter, *this, steps_[static_cast<std::size_t>(step_ - 1)], Heading(g),
                        StepName(), KeysText());
        return;
    }
    BeginCanvasPage(painter, *this, kRecallBackground);
    painter.setFont(OverlayFont(kRecallLetterPixels));
    // The keys line is painted before the availability check, so it shows even when the history is
    // unavailable.
    Write(painter, kLeft, kCanvasPixelsHigh - 16, KeysText(), kOverlayHint);
    if (!available_) {
        Write(painter, kLeft, 40,
              QCoreApplication::translate("RecallPage",
                                          "The game history is not available in this session."),
              kOverlayHeading);
        return;
    }
    // Pages below games_.size() are games, games_.size() itself is the meters, and the one page
    // after is the events.
    if (page_ < static_cast<int>(games_.size()))
        PaintGame(painter, games_[static_cast<std::size_t>(page_)]);
    else if (page_ == static_cast<int>(games_.size()))
        PaintMeters(painter);
    else
        PaintEvents(painter);
}

void RecallPage::PaintGame(QPainter& painter, const GameRecord& g) {
    Write(painter, kLeft, 30, Heading(g), kOverlayHeading);
    Write(painter, kLeft, 54,
          QCoreApplication::translate("RecallPage", "Stake %1    Credit before %2    after %3%4")
              .arg(Amount(g.stake), Amount(g.creditBefore), Amount(g.creditAfter), StatusText(g)),
          kOverlayText);
    PaintHand(painter, 90, QCoreApplication::translate("RecallPage", "Dealt"), g.dealt, &g.held,
              &g.suggested);
    // A game that was never drawn gets a notice in place of its final hand.
    if (g.drawn)
        PaintHand(painter, 290, QCoreApplication::translate("RecallPage", "Final"), g.final,
                  nullptr, nullptr);
    else
        Write(painter, kLeft, 284,
              QCoreApplication::translate("RecallPage", "Final: not drawn, the hand was cut short"),
              kOverlayHeading);
    // The right column starts 20 pixels past the fifth card's slot: 30 + 460 + 20 = 510.
    const double right = kLeft + 5 * kCardGap + 20;
    Write(painter, right, 100,
          QCoreApplication::translate("RecallPage", "Row: %1").arg(ClassName(g.handClass)),
          kOverlayHeading);
    Write(painter, right, 124,
          QCoreApplication::translate("RecallPage", "Win %1").arg(Amount(g.win)), kOverlayText);
    if (g.bonus > 0)
        Write(painter, right, 148,
              QCoreApplication::translate("RecallPage", "888 bonus %1").arg(Amount(g.bonus)),
              kOverlayText);
    if (g.nPoolAward > 0 || g.wPoolAward > 0)
        Write(painter, right, 172,
              QCoreApplication::translate("RecallPage", "Pools: N %1  W %2")
                  .arg(Amount(g.nPoolAward), Amount(g.wPoolAward)),
              kOverlayText);
    Write(painter, kLeft, 470,
          g.doubleUps.empty() ? QCoreApplication::translate("RecallPage", "No double-up")
                              : QCoreApplication::translate("RecallPage", "Double-ups"),
          kOverlayHeading);
    // At most 14 double-ups are shown, 52 pixels apart, so the last card starts at 30 + 13*52 =
    // 706.
    for (std::size_t i = 0; i < g.doubleUps.size() && i < 14; ++i) {
        const DoubleUpRecord& d = g.doubleUps[i];
        const double x = kLeft + static_cast<double>(i) * 52;
        art::DrawPicture(painter, QRectF(QPointF(x, 480), kSmallCard), CardPicture(d.card));
        // A guess recorded as "big" shows B, and any other value shows S.
        Write(painter, x, 552,
              QString("%1 %2").arg(d.key).arg(d.guess == "big"
                                                  ? QCoreApplication::translate("RecallPage", "B")
                                                  : QCoreApplication::translate("RecallPage", "S")),
              kOverlayText);
        // Only a win is drawn in the heading colour; every other outcome uses the hint colour.
        Write(painter, x, 568, OutcomeText(d.outcome),
              d.outcome == "won" ? kOverlayHeading : kOverlayHint);
    }
}

void RecallPage::PaintMeters(QPainter& painter) {
    Write(painter, kLeft, 30,
          QCoreApplication::translate("RecallPage", "Meters, since the history began"),
          kOverlayHeading);
    const std::vector<MeterLine> lines = MeterLines(meters_);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // PlaceOfMeterLine is given the line count too, so the layout can depend on how many lines
        // there are.
        const MeterPlace place = PlaceOfMeterLine(i, lines.size());
        Write(painter, place.nameLeft, place.baseline, lines[i].name, kOverlayText);
        Write(painter, place.valueLeft, place.baseline, lines[i].value, kOverlayHeading);
    }
}

void RecallPage::PaintEvents(QPainter& painter) {
    Write(painter, kLeft, 30, QCoreApplication::translate("RecallPage", "Events, newest first"),
          kOverlayHeading);
    const QFontMetricsF metrics(painter.font());
    // The first line's baseline is at 62, and each further line is 20 pixels lower.
    double y = 62;
    for (const QString& line : EventLines(events_)) {
        Write(painter, kLeft, y,
              metrics.elidedText(line, Qt::ElideRight, kCanvasPixelsWide - 2 * kLeft),
              kOverlayText);
        y += 20;
    }
    // With no events, y is still 62, so the notice takes the first line's place.
    if (events_.empty())
        Write(painter, kLeft, y, QCoreApplication::translate("RecallPage", "No events yet."),
              kOverlayText);
}

// Any mouse button closes the pages, just as an unmapped key does.
void RecallPage::mousePressEvent(QMouseEvent*) {
    hide();
}

// Every key is handled here: the four arrows move within the pages and all others hide them, so
// none reaches the machine.
void PageRecall(RecallPage& page, const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Left:
            return page.StepThrough(-1);
        case Qt::Key_Right:
            return page.StepThrough(1);
        case Qt::Key_Up:
            return page.ChangeGame(-1);
        case Qt::Key_Down:
            return page.ChangeGame(1);
        default:
            page.hide();
    }
}

}  // namespace quibo
