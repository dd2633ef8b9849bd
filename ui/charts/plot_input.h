// quibo-cli's JSON as plot data: a sessions report (it has a `paths`
// object) becomes credit paths, an analyze report (a `classes` array) the
// rows' shares. Anything else, or a report that does not hold together, is
// refused with a one-line reason.
#pragma once

#include <stdexcept>
#include <string>
#include <variant>

#include "ui/charts/chart_data.h"

namespace quibo::charts {

struct PlotInputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using PlotInput = std::variant<CreditPaths, RowShares>;

// Throws PlotInputError.
PlotInput ReadPlotInput(const std::string& text);

}  // namespace quibo::charts
