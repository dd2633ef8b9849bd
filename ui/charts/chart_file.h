// A chart drawn into a file of the size asked: SVG or PNG, by the file's ending.
#pragma once

#include <QChart>
#include <QSize>
#include <QString>

namespace quibo::charts {

// Empty when written; else why not, in a line.
QString WriteChartFile(QChart& chart, QSize size, const QString& path);

}  // namespace quibo::charts
