// The fan chart of simulated sessions: the credit over the hands played,
// the sessions' quantiles as nested bands round the median line, and a few
// sessions' own paths as thin lines.
#pragma once

#include <QChart>
#include <memory>

#include "ui/charts/chart_data.h"

namespace quibo::charts {

// Quantiles pair from the outside in (the lowest with the highest) into
// bands, the widest drawn first; an unpaired middle one is the median line.
std::unique_ptr<QChart> FanChart(const CreditPaths& paths);

}  // namespace quibo::charts
