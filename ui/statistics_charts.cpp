/*
 * Builds the statistics page's three charts and hands each to the caller as a QChart in a
 * unique_ptr. Every chart starts from PageChart, which sets the dark theme, the overlay
 * background, the title and the legend. Series and axes are then added, and LetterAxes runs last
 * because it reaches only axes already on the chart. ClassesChart draws Qt's box-plot and scatter
 * series over a category axis; CreditChart and ReturnChart take their x values from Counting and
 * their y values from the games or return points, and pass both to the charts helpers.
 */
#include "ui/statistics_charts.h"

#include <QBarCategoryAxis>
#include <QBoxPlotSeries>
#include <QBoxSet>
#include <QCoreApplication>
#include <QScatterSeries>
#include <algorithm>

#include "ui/charts/chart_parts.h"
#include "ui/overlay_style.h"

namespace quibo {
namespace {

using charts::AxisLook;

// Alpha 110 of 255 keeps the range box or band translucent, so whatever lies beneath it still
// shows.
const QColor kRangeFill(40, 110, 200, 110);
const QColor kYoursColour(255, 255, 0);
const QColor kExpectedColour(0, 220, 220);

// Dark, on the pages' blue, with the pages' letters (Khmer among them).
std::unique_ptr<QChart> PageChart(const QString& title) {
    auto chart = std::make_unique<QChart>();
    chart->setTheme(QChart::ChartThemeDark);
    chart->setBackgroundBrush(kOverlayBackground);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 2, 4, 2));
    chart->setTitle(title);
    chart->setTitleFont(OverlayFont(12, true));
    chart->setTitleBrush(kOverlayHeading);
    chart->legend()->setFont(OverlayFont(10));
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

// Axes are lettered once they are in place.
void LetterAxes(QChart& chart) {
    // chart.axes() lists only the axes already added, so an axis added after this call keeps the
    // theme's fonts.
    for (QAbstractAxis* axis : chart.axes()) {
        axis->setLabelsFont(OverlayFont(9));
        axis->setTitleFont(OverlayFont(10));
    }
}

// Numbers the games from one on the x axis: a count of 3 gives {1, 2, 3}, and 0 gives an empty
// vector.
std::vector<double> Counting(std::size_t count) {
    std::vector<double> numbers(count);
    for (std::size_t i = 0; i < count; ++i)
        numbers[i] = static_cast<double>(i + 1);
    return numbers;
}

QPen Pen(const QColor& colour, double width) {
    QPen pen(colour);
    pen.setWidthF(width);
    return pen;
}

}  // namespace

// The range as a box from its low end to its high, the exact share its
// middle line; the player's share a dot on the same column.
std::unique_ptr<QChart> ClassesChart(const std::array<ClassCount, kHandClassCount>& counts) {
    std::unique_ptr<QChart> chart = PageChart(QCoreApplication::translate(
        "StatisticsPage", "Your hands by row against the exact shares"));
    // Both series are made with new; addSeries below gives them to the chart, which then owns
    // them.
    auto* ranges = new QBoxPlotSeries;
    ranges->setName(QCoreApplication::translate("StatisticsPage", "95% range for as many hands"));
    ranges->setBrush(kRangeFill);
    ranges->setPen(Pen(kExpectedColour, 1));
    auto* yours = new QScatterSeries;
    yours->setName(QCoreApplication::translate("StatisticsPage", "your hands"));
    yours->setColor(kYoursColour);
    yours->setBorderColor(kYoursColour);
    yours->setMarkerSize(7);
    QStringList names;
    double highest = 0;
    // Every class gets its dot once a hand is played, none before.
    const bool anyHand = std::any_of(counts.begin(), counts.end(),
                                     [](const ClassCount& count) { return count.hands > 0; });
    for (int c = 0; c < kHandClassCount; ++c) {
        const ClassCount& count = counts[static_cast<std::size_t>(c)];
        // QBoxSet takes lower extreme, lower quartile, median, upper quartile and upper extreme.
        // Repeating the low and high shares collapses the whiskers onto the box, so the box runs
        // from low to high with the exact share as its middle line. Shares are fractions, so they
        // are scaled to percent: a lowShare of 0.02 becomes 2.
        ranges->append(new QBoxSet(count.lowShare * 100, count.lowShare * 100,
                                   count.expectedShare * 100, count.highShare * 100,
                                   count.highShare * 100));
        // The dot's x is the class index c, which is where the category axis places the c-th name
        // in names.
        if (anyHand) yours->append(c, count.share * 100);
        names.append(ClassName(c));
        // Keeps the largest high end and the largest player share, so the percent axis reaches
        // both the tallest box and the highest dot: a high of 12 and a share of 15 give 15.
        highest = std::max({highest, count.highShare * 100, count.share * 100});
    }
    chart->addSeries(ranges);
    chart->addSeries(yours);
    auto* rows = new QBarCategoryAxis;
    rows->append(names);
    // Turning the class names upright lets every row's name fit under its own narrow column.
    rows->setLabelsAngle(-90);
    QValueAxis* percent = charts::NiceAxis(
        {QCoreApplication::translate("StatisticsPage", "% of hands"), "%.0f"}, 0, highest);
    chart->addAxis(rows, Qt::AlignBottom);
    chart->addAxis(percent, Qt::AlignLeft);
    // Each series is attached to both axes, so its boxes and dots are placed against the class
    // names and the percent scale.
    for (QAbstractSeries* series :
         {static_cast<QAbstractSeries*>(ranges), static_cast<QAbstractSeries*>(yours)}) {
        series->attachAxis(rows);
        series->attachAxis(percent);
    }
    LetterAxes(*chart);
    return chart;
}

std::unique_ptr<QChart> CreditChart(const std::vector<PlayedGame>& games) {
    std::unique_ptr<QChart> chart =
        PageChart(QCoreApplication::translate("StatisticsPage", "Credit after each game"));
    // One value per recorded game, in the order the games arrive, plotted against game numbers 1,
    // 2, 3 and so on.
    std::vector<double> credit;
    for (const PlayedGame& game : games)
        credit.push_back(static_cast<double>(game.creditAfter));
    charts::AddLine(*chart, Counting(credit.size()), credit, Pen(kYoursColour, 1.5),
                    QCoreApplication::translate("StatisticsPage", "credit"));
    charts::AddValueAxes(
        *chart, AxisLook{QCoreApplication::translate("StatisticsPage", "games"), "%.0f", 1},
        AxisLook{QCoreApplication::translate("StatisticsPage", "credit"), "%.0f"});
    LetterAxes(*chart);
    return chart;
}

std::unique_ptr<QChart> ReturnChart(const std::vector<ReturnPoint>& course, double expected) {
    std::unique_ptr<QChart> chart =
        PageChart(QCoreApplication::translate("StatisticsPage", "Return so far, paid over staked"));
    std::vector<double> low, high, yours;
    // Splits each return point into three matching vectors: the band's low edge, its high edge,
    // and the player's return.
    for (const ReturnPoint& point : course) {
        low.push_back(point.low);
        high.push_back(point.high);
        yours.push_back(point.paidOverStaked);
    }
    const std::vector<double> games = Counting(course.size());
    charts::AddBand(*chart, games, low, high, kRangeFill,
                    QCoreApplication::translate("StatisticsPage", "95% of players"));
    // A flat line: course.size() copies of the expected return, one for each game on the x axis.
    charts::AddLine(*chart, games, std::vector<double>(course.size(), expected),
                    Pen(kExpectedColour, 1.5),
                    QCoreApplication::translate("StatisticsPage", "expected, best holds"));
    charts::AddLine(*chart, games, yours, Pen(kYoursColour, 1.5),
                    QCoreApplication::translate("StatisticsPage", "your return"));
    charts::AddValueAxes(
        *chart,
        AxisLook{QCoreApplication::translate("StatisticsPage", "games played out"), "%.0f", 1},
        AxisLook{QCoreApplication::translate("StatisticsPage", "per credit staked"), "%.1f"});
    LetterAxes(*chart);
    return chart;
}

}  // namespace quibo
