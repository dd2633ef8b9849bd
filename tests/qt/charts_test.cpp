// quibo-plot's charts built from small reports: the series each chart is
// made of, axes that take in every value drawn, the bands nested widest
// outside, and the reports refused for a reason.
#include <gtest/gtest.h>

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QLegendMarker>
#include <QLineSeries>
#include <QValueAxis>
#include <string>
#include <vector>

#include "chart_series.h"
#include "ui/charts/fan_chart.h"
#include "ui/charts/plot_input.h"
#include "ui/charts/rows_chart.h"

namespace quibo::charts {
namespace {

using quibo::testing::SeriesOf;

QValueAxis* Axis(const QChart& chart, Qt::Orientation orientation) {
    // Returns null unless there is exactly one axis in that orientation and it is a value axis, so
    // a second axis or a category axis fails the ASSERT.
    const QList<QAbstractAxis*> axes = chart.axes(orientation);
    return axes.size() == 1 ? dynamic_cast<QValueAxis*>(axes.front()) : nullptr;
}

std::vector<QPointF> PointsOf(QAbstractSeries* series) {
    // An area series holds no points of its own: its upper line's points come first, then its
    // lower line's.
    if (auto* band = dynamic_cast<QAreaSeries*>(series)) {
        QList<QPointF> points = band->upperSeries()->points() + band->lowerSeries()->points();
        return {points.begin(), points.end()};
    }
    // Anything that is not an area series is read as an XY series.
    const QList<QPointF> points = dynamic_cast<QXYSeries*>(series)->points();
    return {points.begin(), points.end()};
}

// Every point of every series lies within the axes' ranges.
void ExpectAxesCoverEverything(const QChart& chart) {
    QValueAxis* x = Axis(chart, Qt::Horizontal);
    QValueAxis* y = Axis(chart, Qt::Vertical);
    ASSERT_TRUE(x && y);
    for (QAbstractSeries* series : chart.series()) {
        // Each series must be attached to both the x and the y axis; otherwise it would be drawn
        // against no range.
        EXPECT_EQ(series->attachedAxes().size(), 2) << series->name().toStdString();
        for (const QPointF& p : PointsOf(series)) {
            // The bounds are inclusive, so a point on an axis's end still counts as covered.
            EXPECT_TRUE(p.x() >= x->min() && p.x() <= x->max()) << p.x();
            EXPECT_TRUE(p.y() >= y->min() && p.y() <= y->max()) << p.y();
        }
    }
}

double Low(const QAreaSeries* band, int i) {
    // y of the band's lower edge at hand index i; 0, 1 and 2 stand for hands 0, 10 and 20.
    return band->lowerSeries()->at(i).y();
}
double High(const QAreaSeries* band, int i) {
    return band->upperSeries()->at(i).y();
}

// Credit after 0, 10 and 20 hands: a spread that widens, one path low and one high.
CreditPaths Paths(const std::vector<double>& quantiles) {
    // The empty caption is followed by hands 0, 10 and 20, no quantiles yet, and two sample paths.
    // The samples reach 0 and 260, beyond any band, so the axes must take them in too.
    CreditPaths paths{"", {0, 10, 20}, {}, {{100, 40, 0}, {100, 180, 260}}};
    for (double q : quantiles) {
        // q = 0.05 gives z = -1.8 and credits 100, 64 and 10; q = 0.95 gives 100, 136 and 190.
        // Nearer quantiles give narrower spreads.
        const double z = (q - 0.5) * 4;
        paths.quantiles.push_back({q, {100, 100 + 20 * z, 100 + 50 * z}});
    }
    return paths;
}

// One fan case: the label it shows, the quantiles given, the number of bands expected, and whether
// a median line is expected.
struct FanCase {
    const char* shows;
    std::vector<double> quantiles;
    std::size_t bands;
    bool median;
};

TEST(FanChart, BandsFromTheOutsideInAndTheMedianOnTop) {
    const FanCase cases[] = {
        {"the five quantiles of a sessions report", {0.05, 0.25, 0.5, 0.75, 0.95}, 2, true},
        {"three quantiles", {0.1, 0.5, 0.9}, 1, true},
        {"four quantiles: no middle one", {0.05, 0.25, 0.75, 0.95}, 2, false},
        {"the median alone", {0.5}, 0, true},
        {"no quantiles: the sample paths alone", {}, 0, false},
    };
    for (const FanCase& c : cases) {
        SCOPED_TRACE(c.shows);
        std::unique_ptr<QChart> chart = FanChart(Paths(c.quantiles));
        const std::vector<QAreaSeries*> bands = SeriesOf<QAreaSeries>(*chart);
        const std::vector<QLineSeries*> lines = SeriesOf<QLineSeries>(*chart);
        ASSERT_EQ(bands.size(), c.bands);
        // The two sample paths are always lines; the median adds a third.
        EXPECT_EQ(lines.size(), 2 + (c.median ? 1u : 0u));
        ExpectAxesCoverEverything(*chart);
        for (QAreaSeries* band : bands)
            for (int i = 0; i < 3; ++i)
                EXPECT_LE(Low(band, i), High(band, i));
        // Each band lies within the one drawn before it.
        for (std::size_t b = 1; b < bands.size(); ++b)
            for (int i = 0; i < 3; ++i) {
                EXPECT_GE(Low(bands[b], i), Low(bands[b - 1], i)) << "band " << b;
                EXPECT_LE(High(bands[b], i), High(bands[b - 1], i)) << "band " << b;
            }
        // The median is drawn last, over the bands and the paths.
        if (c.median) {
            EXPECT_EQ(chart->series().back()->name(), "median");
        }
    }
}

// The legend shows its markers once the chart is laid out in a scene.
TEST(FanChart, OneLegendEntryForAllTheSamplePaths) {
    std::unique_ptr<QChart> chart = FanChart(Paths({0.05, 0.5, 0.95}));
    // Items added to a scene are deleted with the scene. The chart is owned by the unique_ptr, so
    // it is removed from the scene before the scene is destroyed.
    QGraphicsScene scene;
    scene.addItem(chart.get());
    chart->resize(800, 600);
    // Processing events lets the layout create and show the legend markers before they are read.
    QCoreApplication::processEvents();
    QStringList shown;
    for (QLegendMarker* marker : chart->legend()->markers())
        if (marker->isVisible()) shown.append(marker->label());
    scene.removeItem(chart.get());
    // The two sample paths share the single "sample sessions" entry; the band and the median have
    // one entry each.
    EXPECT_EQ(shown, QStringList({"5% to 95% of sessions", "sample sessions", "median"}));
}

TEST(RowsChart, TwoBarsARowOnTheRowsNames) {
    const RowShares shares{
        "strategy machine, stake 1",
        {{"no win", 0, 0.1}, {"7 better", 0.25, 0.05}, {"4 of a kind", 0.75, 0.85}}};
    std::unique_ptr<QChart> chart = RowsChart(shares);
    const std::vector<QBarSeries*> bars = SeriesOf<QBarSeries>(*chart);
    ASSERT_EQ(bars.size(), 1u);
    ASSERT_EQ(bars.front()->count(), 2);
    const QList<QBarSet*> sets = bars.front()->barSets();
    EXPECT_EQ(sets[0]->label(), "share of the return");
    EXPECT_EQ(sets[1]->label(), "share of the variance");
    auto* rows = dynamic_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).front());
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->categories(), QStringList({"no win", "7 better", "4 of a kind"}));
    QValueAxis* percent = Axis(*chart, Qt::Vertical);
    ASSERT_TRUE(percent);
    for (std::size_t row = 0; row < shares.rows.size(); ++row) {
        const int i = static_cast<int>(row);
        // Shares are drawn as percentages: 0.25 becomes a bar of 25.
        EXPECT_DOUBLE_EQ(sets[0]->at(i), shares.rows[row].returnShare * 100);
        EXPECT_DOUBLE_EQ(sets[1]->at(i), shares.rows[row].varianceShare * 100);
    }
    EXPECT_LE(percent->min(), 0);
    // The highest share, 0.85, must fit, so the axis reaches at least 85.
    EXPECT_GE(percent->max(), 85);
}

TEST(PlotInput, ASessionsReportGivesItsPathsQuantilesInOrder) {
    // The quantiles are given as 0.95, 0.05 and 0.5 and are expected back in ascending order. The
    // caption is built from start, stake and doubleUp.
    const PlotInput input = ReadPlotInput(R"({"paths": {"hands": [0, 40],
        "quantiles": [{"quantile": 0.95, "credit": [10, 30]}, {"quantile": 0.05, "credit": [10, 0]},
                      {"quantile": 0.5, "credit": [10, 9]}],
        "samples": [[10, 20]]}, "start": 10, "stake": 1, "doubleUp": "never"})");
    const CreditPaths& paths = std::get<CreditPaths>(input);
    EXPECT_EQ(paths.caption, "start 10, stake 1, double-up never");
    EXPECT_EQ(paths.hands, std::vector<double>({0, 40}));
    ASSERT_EQ(paths.quantiles.size(), 3u);
    EXPECT_EQ(paths.quantiles[0].quantile, 0.05);
    EXPECT_EQ(paths.quantiles[0].credit, std::vector<double>({10, 0}));
    EXPECT_EQ(paths.quantiles[2].quantile, 0.95);
    EXPECT_EQ(paths.samples, std::vector<std::vector<double>>({{10, 20}}));
}

TEST(PlotInput, AnAnalyzeReportGivesEachRowsShares) {
    const PlotInput input = ReadPlotInput(R"({"strategy": "machine", "stake": 1, "classes": [
        {"class": 0, "name": "no win", "returnDecimal": 0.0, "varianceShareDecimal": 0.2},
        {"class": 1, "name": "7 better", "returnDecimal": 0.5, "varianceShareDecimal": 0.3},
        {"class": 2, "name": "two pairs", "returnDecimal": 1.5}]})");
    const RowShares& shares = std::get<RowShares>(input);
    EXPECT_EQ(shares.caption, "strategy machine, stake 1");
    ASSERT_EQ(shares.rows.size(), 3u);
    EXPECT_EQ(shares.rows[1].name, "7 better");
    EXPECT_DOUBLE_EQ(shares.rows[1].returnShare, 0.25);
    // Each row's returnDecimal is divided by their sum, 0 + 0.5 + 1.5 = 2, which gives 0.25 and
    // 0.75.
    EXPECT_DOUBLE_EQ(shares.rows[2].returnShare, 0.75);
    // The variance share is taken as it is given, not rescaled.
    EXPECT_DOUBLE_EQ(shares.rows[1].varianceShare, 0.3);
    EXPECT_EQ(shares.rows[2].varianceShare, 0) << "a report without variance shares";
}

TEST(PlotInput, ReportsThatCannotBeDrawnAreRefusedInALine) {
    const std::pair<const char*, const char*> cases[] = {
        {"not JSON", "{\"paths\": "},
        {"neither shape", R"({"sessions": 10})"},
        {"paths not an object", R"({"paths": [1, 2]})"},
        {"a quantile shorter than the hands",
         R"({"paths": {"hands": [0, 1, 2], "quantiles": [{"quantile": 0.5, "credit": [1, 2]}]}})"},
        {"a sample longer than the hands",
         R"({"paths": {"hands": [0], "quantiles": [], "samples": [[1, 2]]}})"},
        {"a credit that is not a number",
         R"({"paths": {"hands": [0], "quantiles": [{"quantile": 0.5, "credit": ["x"]}]}})"},
        {"a row without a name", R"({"classes": [{"returnDecimal": 1}]})"},
    };
    for (const auto& [shows, text] : cases) {
        SCOPED_TRACE(shows);
        // Any exception other than PlotInputError escapes the try, and gtest reports it as a
        // failure.
        try {
            ReadPlotInput(text);
            ADD_FAILURE() << "accepted";
        } catch (const PlotInputError& e) {
            // The message must fit on one line, with no newline anywhere in it.
            EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace quibo::charts
