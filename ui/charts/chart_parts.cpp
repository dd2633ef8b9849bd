/*
 * Builders for quibo-plot's charts. AddLine and AddBand turn value lists into series on a chart.
 * AddValueAxes, called once every series is in, measures all their points, makes both axes and
 * attaches them to each series. The x axis ends at the data's own limits with round ticks, while
 * the y axis is widened to Qt's nice numbers.
 */
#include "ui/charts/chart_parts.h"

#include <QLegendMarker>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

namespace quibo::charts {
namespace {

QLineSeries* NewLine(const std::vector<double>& x, const std::vector<double>& y) {
    auto* line = new QLineSeries;
    // Pairs stop at the shorter list, so lists of unequal length drop the longer one's tail.
    const std::size_t count = std::min(x.size(), y.size());
    for (std::size_t i = 0; i < count; ++i)
        line->append(x[i], y[i]);
    return line;
}

struct Span {
    // Starts inverted, low at +inf and high at −inf, so the first point sets both. With no points
    // it stays inverted, and NiceAxis turns that into 0..1.
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
};

void Widen(Span& x, Span& y, const QXYSeries* series) {
    // A series that is not an XY series arrives as null from the cast and adds nothing.
    if (!series) return;
    for (const QPointF& point : series->points()) {
        x.low = std::min(x.low, point.x());
        x.high = std::max(x.high, point.x());
        y.low = std::min(y.low, point.y());
        y.high = std::max(y.high, point.y());
    }
}

// 1, 2 or 5 times a power of ten: the smallest that makes at most six steps.
double RoundStep(double span) {
    // For a span of 730, span/6 ≈ 121.7 and its log10 ≈ 2.09, so power is 100. A step of 100 makes
    // 7.3 steps, too many; 200 makes 3.65, so 200 is chosen.
    const double power = std::pow(10.0, std::floor(std::log10(span / 6)));
    for (double step : {1.0, 2.0, 5.0, 10.0})
        if (span / (step * power) <= 6) return step * power;
    return 10 * power;
}

// Ends where the data does, its ticks on round numbers within.
QValueAxis* FittedAxis(const AxisLook& look, double low, double high) {
    QValueAxis* axis = NiceAxis(look, low, high);
    // An empty or single-value span keeps NiceAxis's padded range and default ticks.
    if (low >= high) return axis;
    axis->setRange(low, high);
    axis->setTickType(QValueAxis::TicksDynamic);
    // Anchored at 0, the ticks fall on multiples of the step, not on the data's own ends.
    axis->setTickAnchor(0);
    // leastStep keeps the interval from shrinking below the look's minimum, such as one hand.
    axis->setTickInterval(std::max(RoundStep(high - low), look.leastStep));
    return axis;
}

}  // namespace

QString Titled(const QString& title, const std::string& caption) {
    return caption.empty() ? title : title + " (" + QString::fromStdString(caption) + ")";
}

QValueAxis* NiceAxis(const AxisLook& look, double low, double high) {
    // An inverted span, meaning no points, becomes 0..1. A single value v becomes v−1..v+1, so the
    // range is never empty.
    if (low > high) std::tie(low, high) = std::pair(0.0, 1.0);
    if (low == high) std::tie(low, high) = std::pair(low - 1, high + 1);
    auto* axis = new QValueAxis;
    axis->setTitleText(look.title);
    axis->setLabelFormat(look.labelFormat);
    axis->setRange(low, high);
    // This can widen the range outward to round ends.
    axis->applyNiceNumbers();
    return axis;
}

QLineSeries* AddLine(QChart& chart, const std::vector<double>& x, const std::vector<double>& y,
                     const QPen& pen, const QString& name) {
    QLineSeries* line = NewLine(x, y);
    line->setPen(pen);
    line->setName(name);
    chart.addSeries(line);
    return line;
}

QAreaSeries* AddBand(QChart& chart, const std::vector<double>& x, const std::vector<double>& low,
                     const std::vector<double>& high, const QColor& fill, const QString& name) {
    // QAreaSeries takes the upper boundary first, so high goes before low.
    auto* band = new QAreaSeries(NewLine(x, high), NewLine(x, low));
    band->setName(name);
    band->setColor(fill);
    // The border has the fill's colour, so the band shows no outline.
    band->setBorderColor(fill);
    chart.addSeries(band);
    return band;
}

void LeaveOutOfLegend(QChart& chart, QAbstractSeries* series) {
    // Only the legend entries are hidden; the series is still drawn.
    for (QLegendMarker* marker : chart.legend()->markers(series))
        marker->setVisible(false);
}

void AddValueAxes(QChart& chart, const AxisLook& x, const AxisLook& y) {
    Span xSpan, ySpan;
    for (QAbstractSeries* series : chart.series()) {
        // A line series is measured directly. An area series keeps its points in its upper and
        // lower lines, so both of those are measured too.
        Widen(xSpan, ySpan, dynamic_cast<QXYSeries*>(series));
        if (auto* band = dynamic_cast<QAreaSeries*>(series)) {
            Widen(xSpan, ySpan, band->upperSeries());
            Widen(xSpan, ySpan, band->lowerSeries());
        }
    }
    QValueAxis* xAxis = FittedAxis(x, xSpan.low, xSpan.high);
    QValueAxis* yAxis = NiceAxis(y, ySpan.low, ySpan.high);
    chart.addAxis(xAxis, Qt::AlignBottom);
    chart.addAxis(yAxis, Qt::AlignLeft);
    // Only series already on the chart get the axes; any added afterwards has none.
    for (QAbstractSeries* series : chart.series()) {
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
    }
}

}  // namespace quibo::charts
