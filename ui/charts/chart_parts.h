// The pieces the charts are built from: lines, shaded bands between two
// lines, and value axes that take in everything the chart holds. Each piece
// is added to the chart, which owns it.
#pragma once

#include <QAreaSeries>
#include <QChart>
#include <QColor>
#include <QLineSeries>
#include <QPen>
#include <QString>
#include <QValueAxis>
#include <string>
#include <vector>

namespace quibo::charts {

// The chart's title, with what the data was made from after it when known.
QString Titled(const QString& title, const std::string& caption);

// A line through (x[i], y[i]); the shorter list bounds it.
QLineSeries* AddLine(QChart& chart, const std::vector<double>& x, const std::vector<double>& y,
                     const QPen& pen, const QString& name);

// The area between `low` and `high` along x.
QAreaSeries* AddBand(QChart& chart, const std::vector<double>& x, const std::vector<double>& low,
                     const std::vector<double>& high, const QColor& fill, const QString& name);

// A series drawn but not named in the legend (the second of many alike).
void LeaveOutOfLegend(QChart& chart, QAbstractSeries* series);

struct AxisLook {
    QString title;
    QString labelFormat = "%g";
    // Counts (hands, games) want 1 at least: two ticks between 1 and 2
    // would both read 1.
    double leastStep = 0;
};

// A value axis from `low` to `high`, rounded out to readable ticks; 0 to 1
// when nothing is to be shown, some room round a single value.
QValueAxis* NiceAxis(const AxisLook& look, double low, double high);

// A value axis under the chart and one beside it, their ranges taking in
// every point of every line and band the chart holds, each series attached
// to both. The one beside is a NiceAxis; the one under ends where the data
// does, with ticks on round numbers.
void AddValueAxes(QChart& chart, const AxisLook& x, const AxisLook& y);

}  // namespace quibo::charts
