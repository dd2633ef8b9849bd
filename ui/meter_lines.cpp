/*
 * Turns the meter readings into translated name and value lines. It places each line on the meters
 * page at 1x, splitting the lines between the two halves of the canvas.
 */
#include "ui/meter_lines.h"

#include <QCoreApplication>
#include <variant>

#include "journal/meter_readings.h"
#include "ui/cabinet_geometry.h"
#include "ui/trainer_figures.h"

namespace quibo {

namespace {

QString ValueShown(const MeterReading& reading) {
    if (std::holds_alternative<std::monostate>(reading.value)) return "-";
    if (const auto* whole = std::get_if<std::int64_t>(&reading.value)) {
        if (reading.unit == MeterUnit::Minutes)
            return QCoreApplication::translate("Meters", "%1 min").arg(*whole / 60000);
        return QString::number(*whole);
    }
    const double value = std::get<double>(reading.value);
    return reading.unit == MeterUnit::Percent ? ShareText(value) : CreditsText(value);
}

constexpr double kMargin = 10;
constexpr double kValueOffset = 250;

}  // namespace

MeterPlace PlaceOfMeterLine(std::size_t index, std::size_t count) {
    // The first column takes the larger share. With 7 lines perColumn is 4, so index 5 goes to
    // column 1, row 1.
    const std::size_t perColumn = (count + 1) / 2;
    const std::size_t column = index / perColumn;
    const double half = kCanvasPixelsWide / 2.0;
    const double left = kMargin + half * static_cast<double>(column);
    // The value starts kValueOffset past the name, the column ends kMargin short of its half's
    // right edge, and the baseline steps down a line height a row.
    return {left, left + kValueOffset, half * static_cast<double>(column + 1) - kMargin,
            kMetersTop + kMeterLineHeight * static_cast<double>(index % perColumn)};
}

std::vector<MeterLine> MeterLines(const Meters& meters) {
    std::vector<MeterLine> lines;
    for (const MeterReading& reading : MeterReadings(meters))
        lines.push_back(
            {QCoreApplication::translate("Meters", reading.name.c_str()), ValueShown(reading)});
    return lines;
}

}  // namespace quibo
