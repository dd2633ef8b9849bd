// quibo-plot: the chart of a quibo-cli report, drawn without a display into
// an SVG or a PNG. A sessions report (quibo-cli sessions --json) gives the
// fan chart of the credit, an analyze report (quibo-cli analyze --json) the
// rows' shares of the return and of the variance.
//   quibo-plot --input FILE.json|- --output OUT.svg|OUT.png [--width W] [--height H]
// Every failure is one line on standard error and exit code 1.
#include <CLI/CLI.hpp>
#include <QApplication>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <variant>

#include "ui/charts/chart_file.h"
#include "ui/charts/fan_chart.h"
#include "ui/charts/plot_input.h"
#include "ui/charts/rows_chart.h"

namespace {

// The whole of FILE, or of standard input for "-"; none when it cannot be read.
std::optional<std::string> ReadInput(const std::string& path) {
    if (path == "-")
        return std::string(std::istreambuf_iterator<char>(std::cin),
                           std::istreambuf_iterator<char>());
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    if (!(file && text << file.rdbuf())) return std::nullopt;
    return text.str();
}

std::unique_ptr<QChart> ChartOf(const quibo::charts::PlotInput& input) {
    if (const auto* paths = std::get_if<quibo::charts::CreditPaths>(&input))
        return quibo::charts::FanChart(*paths);
    return quibo::charts::RowsChart(std::get<quibo::charts::RowShares>(input));
}

// Qt's own remarks (no runtime folder on a bare machine, a file it could
// not open) would add lines to the one this program gives for a failure.
void KeepQtQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << '\n';
}

int Fail(const std::string& why) {
    std::cerr << "quibo-plot: " << why << '\n';
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Draws the chart of a quibo-cli sessions or analyze report (--json) into a file"};
    cli.set_version_flag("--version", "quibo-plot " QUIBO_VERSION);
    std::string inputPath, outputPath;
    int width = 1000, height = 600;
    cli.add_option("--input", inputPath, "The report: a JSON file, or - for standard input")
        ->required();
    cli.add_option("--output", outputPath, "The chart: a file ending in .svg or .png")->required();
    cli.add_option("--width", width, "Width in pixels")->check(CLI::Range(100, 10000));
    cli.add_option("--height", height, "Height in pixels")->check(CLI::Range(100, 10000));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e) == 0 ? 0 : 1;
    }

    // Scripts and CI have no display, and a chart needs none.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(KeepQtQuiet);
    QApplication app(argc, argv);
    const std::optional<std::string> text = ReadInput(inputPath);
    if (!text) return Fail("cannot read " + inputPath);
    std::unique_ptr<QChart> chart;
    try {
        chart = ChartOf(quibo::charts::ReadPlotInput(*text));
    } catch (const quibo::charts::PlotInputError& e) {
        return Fail(inputPath + ": " + e.what());
    }
    const QString failure = quibo::charts::WriteChartFile(*chart, QSize(width, height),
                                                          QString::fromStdString(outputPath));
    return failure.isEmpty() ? 0 : Fail(failure.toStdString());
}
