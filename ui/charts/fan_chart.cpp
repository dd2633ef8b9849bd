/*
 * Builds the fan chart: the quantile bands, then the thin sample paths, then the middle quantile
 * as a thick line, all over the same hands. The axes come last because AddValueAxes sizes itself
 * to, and attaches itself to, only the series already in the chart.
 */
#include "ui/charts/fan_chart.h"

#include "ui/charts/chart_parts.h"

namespace quibo::charts {
namespace {

// Inner bands come out darker: they lie over the wider ones.
const QColor kBandFill(40, 110, 200, 64);
const QColor kMedianColour(10, 40, 120);
const QColor kSampleColour(120, 120, 120);

QString Percent(double share) {
    return QString::number(share * 100, 'g', 3) + "%";
}

void AddBands(QChart& chart, const CreditPaths& paths) {
    const std::vector<CreditQuantile>& q = paths.quantiles;
    // Pairs from the outside in: with five quantiles, 0 goes with 4, then 1 with 3, and 2 is left
    // for the line. This needs at least one quantile, as q.size() - 1 would otherwise wrap.
    for (std::size_t low = 0, high = q.size() - 1; low < high; ++low, --high)
        AddBand(chart, paths.hands, q[low].credit, q[high].credit, kBandFill,
                QString("%1 to %2 of sessions")
                    .arg(Percent(q[low].quantile), Percent(q[high].quantile)));
}

void AddSamples(QChart& chart, const CreditPaths& paths) {
    QPen pen(kSampleColour);
    pen.setWidthF(0.8);
    for (std::size_t s = 0; s < paths.samples.size(); ++s) {
        QLineSeries* line = AddLine(chart, paths.hands, paths.samples[s], pen, "sample sessions");
        // The later samples share the first one's legend entry.
        if (s > 0) LeaveOutOfLegend(chart, line);
    }
}

}  // namespace

std::unique_ptr<QChart> FanChart(const CreditPaths& paths) {
    auto chart = std::make_unique<QChart>();
    chart->setTitle(Titled("Credit over hands played", paths.caption));
    if (!paths.quantiles.empty()) AddBands(*chart, paths);
    AddSamples(*chart, paths);
    // An odd count leaves the middle quantile unpaired; it is named "median" only if its share is
    // exactly 0.5.
    if (paths.quantiles.size() % 2 == 1) {
        const CreditQuantile& middle = paths.quantiles[paths.quantiles.size() / 2];
        QPen pen(kMedianColour);
        pen.setWidthF(2.5);
        AddLine(*chart, paths.hands, middle.credit, pen,
                middle.quantile == 0.5 ? QString("median") : Percent(middle.quantile));
    }
    AddValueAxes(*chart, {"hands played", "%.0f", 1}, {"credit", "%.0f"});
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

}  // namespace quibo::charts
