/*
 * Shows the recorded games as three charts laid out in a QGraphicsScene on the fixed 1x canvas,
 * with a heading and a closing hint painted over them. Open reads the games, sets heading_,
 * rebuilds the scene through Draw, and only then shows and raises the widget. paintEvent renders
 * the whole scene every time it paints, and a mouse press hides the page.
 */
#include "ui/statistics_page.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>

#include "journal/play_statistics.h"
#include "journal/played_games.h"
#include "return_figures.h"
#include "ui/cabinet_geometry.h"
#include "ui/overlay_style.h"
#include "ui/statistics_charts.h"

namespace quibo {
namespace {

// Layout at 1x on the 790 x 600 canvas: the heading, the classes across the
// top, the credit and the return side by side below, the hint at the foot.
constexpr double kHeadingBaseline = 22;
// The classes chart spans the full width from y 30 to 330, and the credit and return charts split
// the width below it from 330 to 578, which leaves room for the hint's baseline at 594.
constexpr QRectF kClassesArea(0, 30, kCanvasPixelsWide, 300);
constexpr QRectF kCreditArea(0, 330, kCanvasPixelsWide / 2.0, 248);
constexpr QRectF kReturnArea(kCanvasPixelsWide / 2.0, 330, kCanvasPixelsWide / 2.0, 248);
constexpr double kHintBaseline = 594;
constexpr double kLeft = 30;
constexpr int kLetterPixels = 13;

// The recall pages' words when there is no journal to read: the same history.
QString Heading(bool available, const std::vector<PlayedGame>& games) {
    if (!available)
        return QCoreApplication::translate("RecallPage",
                                           "The game history is not available in this session.");
    // Counts only the games marked as played out; the first number in the heading is every
    // recorded game.
    const auto playedOut = std::count_if(games.begin(), games.end(),
                                         [](const PlayedGame& game) { return game.playedOut; });
    return QCoreApplication::translate("StatisticsPage",
                                       "Statistics of the %1 games recorded, %2 played out")
        .arg(games.size())
        .arg(playedOut);
}

}  // namespace

StatisticsPage::StatisticsPage(QWidget* parent) : QWidget(parent) {
    setAccessibleName("Statistics");
    scene_.setSceneRect(0, 0, kCanvasPixelsWide, kCanvasPixelsHigh);
    hide();
}

// A journal that cannot be read leaves the page with no games, and it says so.
void StatisticsPage::Open(Journal& journal) {
    std::vector<PlayedGame> games;
    // When the database is not open, no read is tried and games stays empty.
    bool available = journal.db.IsOpen();
    if (available) {
        try {
            // games is assigned only when the read succeeds, so a SqlError leaves it empty and the
            // heading reports that the history is unavailable.
            games = ReadPlayedGames(journal.db);
        } catch (const SqlError&) {
            available = false;
        }
    }
    heading_ = Heading(available, games);
    setAccessibleDescription(heading_);
    Draw(games);
    show();
    raise();
    update();
}

void StatisticsPage::Draw(const std::vector<PlayedGame>& games) {
    // clear() deletes the charts from the last Open, so their pointers are dropped from charts_ at
    // once, before they can be used.
    scene_.clear();
    charts_.clear();
    const double expected = QString(kBestReturnDecimal).toDouble();
    std::unique_ptr<QChart> drawn[] = {
        ClassesChart(CountClasses(games, kBestClassProbability)),
        CreditChart(games),
        ReturnChart(ReturnCourse(games, expected, kBestStandardDeviation), expected),
    };
    const QRectF areas[] = {kClassesArea, kCreditArea, kReturnArea};
    for (std::size_t i = 0; i < std::size(drawn); ++i) {
        // The unique_ptr lets go of the chart because addItem makes the scene its owner; the
        // chart's geometry is set once it is in the scene.
        QChart* chart = drawn[i].release();
        scene_.addItem(chart);
        chart->setGeometry(areas[i]);
        charts_.push_back(chart);
    }
}

void StatisticsPage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    BeginCanvasPage(painter, *this, kOverlayBackground);
    const QRectF canvas(0, 0, kCanvasPixelsWide, kCanvasPixelsHigh);
    // With the same rectangle as source and target, the scene is drawn at its own 1x coordinates,
    // and the charts land on their layout areas.
    scene_.render(&painter, canvas, canvas);
    painter.setFont(OverlayFont(kLetterPixels, true));
    painter.setPen(kOverlayHeading);
    painter.drawText(QPointF(kLeft, kHeadingBaseline), heading_);
    painter.setFont(OverlayFont(kLetterPixels));
    painter.setPen(kOverlayHint);
    painter.drawText(
        QPointF(kLeft, kHintBaseline),
        QCoreApplication::translate("StatisticsPage", "Any key or a click closes this page."));
}

void StatisticsPage::mousePressEvent(QMouseEvent*) {
    hide();
}

}  // namespace quibo
