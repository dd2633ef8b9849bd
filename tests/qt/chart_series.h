// A chart's series of one kind, in the order they were added.
#pragma once

#include <QChart>
#include <vector>

namespace quibo::testing {

template <typename T>
std::vector<T*> SeriesOf(const QChart& chart) {
    std::vector<T*> found;
    for (QAbstractSeries* series : chart.series())
        if (auto* typed = dynamic_cast<T*>(series)) found.push_back(typed);
    return found;
}

}  // namespace quibo::testing
