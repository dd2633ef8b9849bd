#include "ui/recall_page.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>

#include "core/cards.h"
#include "core/hand_class.h"
#include "journal/meters.h"
#include "journal/recall.h"
#include "journal/recall_steps.h"
#include "journal/time_text.h"
#include "ui/art/pictures.h"
#include "ui/cabinet_geometry.h"
#include "ui/overlay_style.h"
#include "ui/recall_step_painter.h"
#include "ui/trainer_figures.h"

namespace quibo {
namespace {

// Layout at 1x on the 790 x 600 canvas.
constexpr int kLeft = 30;
constexpr QSizeF kCard(80, 112);
constexpr double kCardGap = 92;
constexpr QSizeF kSmallCard(40, 56);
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
    Write(painter, kLeft, top - 6, label, kOverlayHeading);
    for (int p = 0; p < 5; ++p) {
        const double x = kLeft + p * kCardGap;
        art::DrawPicture(painter, QRectF(QPointF(x, top), kCard), CardPicture(cards[p]));
        if (held && Marked(*held, p + 1))
            Write(painter, x + 18, top + kCard.height() + 16,
                  QCoreApplication::translate("RecallPage", "HELD"), kOverlayHeading);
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
    if (!g.complete) return QCoreApplication::translate("RecallPage", "    (cut short by a quit)");
    if (g.resumed)
        return QCoreApplication::translate("RecallPage", "    (resumed after a restart)");
    return {};
}

// The all-time grade, as the trainer's THIS RUN line gives the run's.
QString ReturnKeptText(const GradeTotals& grade) {
    const std::optional<double> kept = ReturnKept(grade);
    return kept ? ShareText(*kept) : "-";
}

QString KeysText() {
    return QCoreApplication::translate(
        "RecallPage",
        "Left / Right: the steps of this game.  Up / Down: newer and older games, the meters "
        "last.  Any other key closes.");
}

}  // namespace

std::vector<MeterLine> MeterLines(const Meters& meters) {
    const GradeTotals& grade = meters.grade;
    const std::pair<const char*, QString> lines[] = {
        {QT_TRANSLATE_NOOP("RecallPage", "Games played"), Amount(meters.games)},
        {QT_TRANSLATE_NOOP("RecallPage", "Staked"), Amount(meters.staked)},
        {QT_TRANSLATE_NOOP("RecallPage", "Won by hands"), Amount(meters.won)},
        {QT_TRANSLATE_NOOP("RecallPage", "Returned to the credit"), Amount(meters.collected)},
        {QT_TRANSLATE_NOOP("RecallPage", "Double-ups won"),
         QString("%1 (%2)").arg(meters.doubleUpsWon).arg(meters.doubleUpWonAmount)},
        {QT_TRANSLATE_NOOP("RecallPage", "Double-ups lost"),
         QString("%1 (%2)").arg(meters.doubleUpsLost).arg(meters.doubleUpLostAmount)},
        {QT_TRANSLATE_NOOP("RecallPage", "888 bonuses paid"), Amount(meters.bonuses)},
        {QT_TRANSLATE_NOOP("RecallPage", "N pool paid"), Amount(meters.nPoolPaid)},
        {QT_TRANSLATE_NOOP("RecallPage", "W pool paid"), Amount(meters.wPoolPaid)},
        {QT_TRANSLATE_NOOP("RecallPage", "Operator credit added"), Amount(meters.operatorCredit)},
        {QT_TRANSLATE_NOOP("RecallPage", "Sessions"), Amount(meters.runs)},
        {QT_TRANSLATE_NOOP("RecallPage", "Time played"),
         QCoreApplication::translate("RecallPage", "%1 min").arg(meters.timePlayed / 60000)},
        {QT_TRANSLATE_NOOP("RecallPage", "Return so far"),
         QString::number(ReturnSoFar(meters) * 100, 'f', 2) + " %"},
        {QT_TRANSLATE_NOOP("RecallPage", "Return kept by your holds"), ReturnKeptText(grade)},
        {QT_TRANSLATE_NOOP("RecallPage", "Hands judged by the trainer"), Amount(grade.handsJudged)},
        {QT_TRANSLATE_NOOP("RecallPage", "Mistakes"),
         QCoreApplication::translate("RecallPage", "%1 minor, %2 major")
             .arg(grade.mistakes - grade.majorMistakes)
             .arg(grade.majorMistakes)},
        {QT_TRANSLATE_NOOP("RecallPage", "Credits given up"), CreditsText(grade.costInCredits)},
    };
    std::vector<MeterLine> shown;
    for (const auto& [name, value] : lines)
        shown.push_back({QCoreApplication::translate("RecallPage", name), value});
    return shown;
}

RecallPage::RecallPage(QWidget* parent) : QWidget(parent) {
    setAccessibleName("Recall");
    hide();
}

void RecallPage::Open(Journal& journal) {
    games_.clear();
    meters_ = {};
    available_ = journal.db.IsOpen();
    if (available_) {
        try {
            games_ = ReadRecentGames(journal.db);
            meters_ = ReadMeters(journal.db);
        } catch (const SqlError&) {
            available_ = false;
        }
    }
    ShowGame(0);
    show();
    raise();
}

void RecallPage::ShowGame(int page) {
    page_ = std::clamp(page, 0, static_cast<int>(games_.size()));
    step_ = 0;
    steps_.clear();
    if (page_ < static_cast<int>(games_.size()))
        steps_ = RecallSteps(games_[static_cast<std::size_t>(page_)]);
    update();
}

void RecallPage::ChangeGame(int step) {
    ShowGame(page_ + step);
}

void RecallPage::StepThrough(int step) {
    step_ = std::clamp(step_ + step, 0, static_cast<int>(steps_.size()));
    update();
}

QString RecallPage::Heading(const GameRecord& g) const {
    return QCoreApplication::translate("RecallPage", "Game %1 of the last %2, newest first  -  %3")
        .arg(page_ + 1)
        .arg(games_.size())
        .arg(QString::fromStdString(TimeText(g.time)));
}

QString RecallPage::StepName() const {
    const std::size_t k = static_cast<std::size_t>(step_ - 1);
    return QCoreApplication::translate("RecallPage", "Step %1 of %2: %3")
        .arg(step_)
        .arg(steps_.size())
        .arg(RecallStepName(steps_[k], games_[static_cast<std::size_t>(page_)]));
}

void RecallPage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (step_ > 0) {
        const GameRecord& g = games_[static_cast<std::size_t>(page_)];
        PaintRecallStep(painter, *this, steps_[static_cast<std::size_t>(step_ - 1)], Heading(g),
                        StepName(), KeysText());
        return;
    }
    BeginCanvasPage(painter, *this, kRecallBackground);
    painter.setFont(OverlayFont(kRecallLetterPixels));
    Write(painter, kLeft, kCanvasPixelsHigh - 16, KeysText(), kOverlayHint);
    if (!available_) {
        Write(painter, kLeft, 40,
              QCoreApplication::translate("RecallPage",
                                          "The game history is not available in this session."),
              kOverlayHeading);
        return;
    }
    if (page_ < static_cast<int>(games_.size()))
        PaintGame(painter, games_[static_cast<std::size_t>(page_)]);
    else
        PaintMeters(painter);
}

void RecallPage::PaintGame(QPainter& painter, const GameRecord& g) {
    Write(painter, kLeft, 30, Heading(g), kOverlayHeading);
    Write(painter, kLeft, 54,
          QCoreApplication::translate("RecallPage", "Stake %1    Credit before %2    after %3%4")
              .arg(Amount(g.stake), Amount(g.creditBefore), Amount(g.creditAfter), StatusText(g)),
          kOverlayText);
    PaintHand(painter, 90, QCoreApplication::translate("RecallPage", "Dealt"), g.dealt, &g.held,
              &g.suggested);
    if (g.drawn)
        PaintHand(painter, 290, QCoreApplication::translate("RecallPage", "Final"), g.final,
                  nullptr, nullptr);
    else
        Write(painter, kLeft, 284,
              QCoreApplication::translate("RecallPage", "Final: not drawn, the hand was cut short"),
              kOverlayHeading);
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
    for (std::size_t i = 0; i < g.doubleUps.size() && i < 14; ++i) {
        const DoubleUpRecord& d = g.doubleUps[i];
        const double x = kLeft + static_cast<double>(i) * 52;
        art::DrawPicture(painter, QRectF(QPointF(x, 480), kSmallCard), CardPicture(d.card));
        Write(painter, x, 552,
              QString("%1 %2").arg(d.key).arg(d.guess == "big"
                                                  ? QCoreApplication::translate("RecallPage", "B")
                                                  : QCoreApplication::translate("RecallPage", "S")),
              kOverlayText);
        Write(painter, x, 568, OutcomeText(d.outcome),
              d.outcome == "won" ? kOverlayHeading : kOverlayHint);
    }
}

void RecallPage::PaintMeters(QPainter& painter) {
    Write(painter, kLeft, 30,
          QCoreApplication::translate("RecallPage", "Meters, since the history began"),
          kOverlayHeading);
    double y = 70;
    for (const MeterLine& line : MeterLines(meters_)) {
        Write(painter, kMeterNameLeft, y, line.name, kOverlayText);
        Write(painter, kMeterValueLeft, y, line.value, kOverlayHeading);
        y += 28;
    }
}

void RecallPage::mousePressEvent(QMouseEvent*) {
    hide();
}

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
