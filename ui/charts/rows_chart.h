// The rows chart of the pay table: for each row, its share of the return
// per unit staked beside its share of the variance, as grouped bars.
#pragma once

#include <QChart>
#include <memory>

#include "ui/charts/chart_data.h"

namespace quibo::charts {

std::unique_ptr<QChart> RowsChart(const RowShares& shares);

}  // namespace quibo::charts
