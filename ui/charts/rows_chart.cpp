/*
 * Builds grouped bars of each row's return and variance shares in percent, one category per row
 * name, over a value axis from 0 rounded out above the tallest bar. Both sets and the names are
 * appended in the same loop, so bar i and label i are always the same row.
 */
#include "ui/charts/rows_chart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <algorithm>

#include "ui/charts/chart_parts.h"

namespace quibo::charts {

std::unique_ptr<QChart> RowsChart(const RowShares& shares) {
    auto chart = std::make_unique<QChart>();
    chart->setTitle(Titled("Each row's share of the return and of the variance", shares.caption));
    auto* returnShare = new QBarSet("share of the return");
    auto* varianceShare = new QBarSet("share of the variance");
    QStringList names;
    double highest = 0;
    for (const RowShare& row : shares.rows) {
        returnShare->append(row.returnShare * 100);
        varianceShare->append(row.varianceShare * 100);
        names.append(QString::fromStdString(row.name));
        // The tallest bar of either set, so that no bar runs above the axis.
        highest = std::max({highest, row.returnShare * 100, row.varianceShare * 100});
    }
    auto* bars = new QBarSeries;
    bars->append(returnShare);
    bars->append(varianceShare);
    // The chart takes ownership of the series, and the series of its sets.
    chart->addSeries(bars);

    auto* rows = new QBarCategoryAxis;
    rows->append(names);
    // Thirteen names side by side would run into each other, or be cut short.
    rows->setLabelsAngle(-90);
    QValueAxis* percent = NiceAxis({"% of the whole", "%.0f"}, 0, highest);
    chart->addAxis(rows, Qt::AlignBottom);
    chart->addAxis(percent, Qt::AlignLeft);
    bars->attachAxis(rows);
    bars->attachAxis(percent);
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

}  // namespace quibo::charts
