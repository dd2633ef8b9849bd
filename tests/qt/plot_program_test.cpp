// quibo-plot run as a program on tiny reports: each kind of report into
// each kind of file, the file read back (the SVG as XML, the PNG as an image
// of the size asked), and every failure one line and exit code 1.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <QFile>
#include <QImage>
#include <QXmlStreamReader>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "temp_folder.h"

namespace quibo {
namespace {

using testing::TempFolder;

// A sessions report three points long: each quantile's credit and each sample give one value per
// entry of hands.
constexpr const char* kSessions = R"({"paths": {"hands": [0, 40, 80],
    "quantiles": [{"quantile": 0.05, "credit": [100, 60, 20]}, {"quantile": 0.5, "credit": [100, 95, 90]},
                  {"quantile": 0.95, "credit": [100, 140, 180]}],
    "samples": [[100, 120, 70]]}, "start": 100, "stake": 5, "doubleUp": "never"})";
// An analyze report of two classes whose probabilities, 0.4 and 0.6, add up to one.
constexpr const char* kAnalyze = R"({"strategy": "machine", "stake": 1, "classes": [
    {"class": 0, "name": "no win", "probabilityDecimal": 0.4, "returnDecimal": 0.0},
    {"class": 1, "name": "7 better", "probabilityDecimal": 0.6, "returnDecimal": 0.6}]})";

// The exit code is -1 when the shell's status shows no normal exit; err holds all the program
// wrote to standard error.
struct PlotRun {
    int code;
    std::string err;
};

// quibo-plot ARGS in `folder`, through the shell so that ARGS may redirect.
PlotRun RunPlot(const TempFolder& folder, const std::string& args) {
    // Standard error goes to a file in the folder and is read back once the command has finished.
    const std::string err = (folder.path / "err").string();
    // Changing into the folder first makes relative names in ARGS, such as report.json or
    // none/out.png, resolve inside it; QUIBO_PLOT is joined to the literals beside it.
    const std::string command =
        "cd '" + folder.path.string() + "' && " QUIBO_PLOT " " + args + " 2> '" + err + "'";
    const int status = std::system(command.c_str());
    QFile said(QString::fromStdString(err));
    said.open(QIODevice::ReadOnly);
    // WIFEXITED and WEXITSTATUS decode the wait status that std::system returns.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, said.readAll().toStdString()};
}

// The stream closes at the end of the statement, so the file is complete before the next step
// reads it.
void Write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path) << text;
}

// The first element of the document, when the whole of it is well-formed XML.
std::string SvgRoot(const std::filesystem::path& path) {
    // Neither "(unreadable)" nor "(not XML: …)" can equal "svg", so either fails the check with
    // its reason shown.
    QFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::ReadOnly)) return "(unreadable)";
    QXmlStreamReader xml(&file);
    std::string root;
    // Reading goes on past the root, so a fault anywhere later in the file still sets hasError.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && root.empty())
            root = xml.name().toString().toStdString();
    return xml.hasError() ? "(not XML: " + xml.errorString().toStdString() + ")" : root;
}

// size is checked only for PNG outputs; for SVG only the root element is.
struct DrawnCase {
    const char* report;
    const char* args;
    const char* output;
    QSize size;
};

TEST(PlotProgram, EachReportIntoEachKindOfFile) {
    // The cases cover both report shapes and both kinds of file, the report read from standard
    // input through "--input -", and an upper-case extension.
    const DrawnCase cases[] = {
        {kSessions, "--input report.json", "fan.svg", {1000, 600}},
        {kSessions, "--input report.json --width 640 --height 480", "fan.png", {640, 480}},
        {kAnalyze, "--input - < report.json", "rows.svg", {1000, 600}},
        {kAnalyze, "--input report.json --width 300 --height 200", "ROWS.PNG", {300, 200}},
    };
    for (const DrawnCase& c : cases) {
        SCOPED_TRACE(std::string(c.args) + " --output " + c.output);
        // A fresh folder per case keeps one case's output from satisfying another.
        TempFolder folder;
        Write(folder.path / "report.json", c.report);
        const PlotRun run = RunPlot(folder, std::string(c.args) + " --output " + c.output);
        // ASSERT returns from the whole test, so the first failed run ends every later case too.
        ASSERT_EQ(run.code, 0) << run.err;
        const std::filesystem::path output = folder.path / c.output;
        // The comparison is case-sensitive, so ROWS.PNG takes the PNG branch.
        if (output.extension() == ".svg") {
            EXPECT_EQ(SvgRoot(output), "svg");
        } else {
            const QImage image(QString::fromStdString(output.string()), "PNG");
            EXPECT_EQ(image.size(), c.size);
        }
    }
}

TEST(PlotProgram, EveryFailureIsOneLineAndExitCodeOne) {
    // Each case is a label for the trace and the arguments that should fail.
    const std::pair<const char*, const char*> cases[] = {
        {"a report that is not there", "--input missing.json --output out.png"},
        {"a report that is not JSON", "--input broken.json --output out.png"},
        {"JSON of neither shape", "--input other.json --output out.svg"},
        {"an output of no known kind", "--input report.json --output out.jpg"},
        {"a PNG in a folder that is not there", "--input report.json --output none/out.png"},
        {"an SVG in a folder that is not there", "--input report.json --output none/out.svg"},
    };
    for (const auto& [shows, args] : cases) {
        SCOPED_TRACE(shows);
        TempFolder folder;
        // All three inputs are written into every folder, so each case picks its own by name.
        Write(folder.path / "report.json", kSessions);
        Write(folder.path / "broken.json", "{\"paths\": {");
        Write(folder.path / "other.json", R"({"games": []})");
        const PlotRun run = RunPlot(folder, args);
        EXPECT_EQ(run.code, 1);
        // rfind from position 0 matches only at the start, so this checks the message begins with
        // the prefix.
        EXPECT_EQ(run.err.rfind("quibo-plot: ", 0), 0u) << run.err;
        // The first newline being the last character means exactly one line, ended by a newline.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}

// quibo-cli's --plot finds quibo-plot beside itself and hands it the report
// it printed; a picture that cannot be drawn fails the command.
TEST(PlotProgram, DrawsWhatQuiboCliReports) {
    const std::pair<const char*, const char*> cases[] = {
        {"sessions --start 20 --stake 5 --sessions 20 --most-hands 200 --plot", "paths.png"},
        {"analyze --plot", "rows.svg"},
    };
    for (const auto& [command, output] : cases) {
        SCOPED_TRACE(command);
        TempFolder folder;
        // All output is discarded; only the exit status and the written file are checked.
        const std::string run = "cd '" + folder.path.string() + "' && " QUIBO_CLI " " + command +
                                " " + output + " > /dev/null 2>&1";
        ASSERT_EQ(WEXITSTATUS(std::system(run.c_str())), 0);
        // More than 1000 bytes is taken as a sign a picture was drawn, not just an empty file.
        EXPECT_GT(std::filesystem::file_size(folder.path / output), 1000u);
        // The fresh folder has no none subfolder, so the picture cannot be written and the command
        // must exit 1.
        const std::string unwritable = "cd '" + folder.path.string() + "' && " QUIBO_CLI " " +
                                       command + " none/" + output + " > /dev/null 2>&1";
        EXPECT_EQ(WEXITSTATUS(std::system(unwritable.c_str())), 1);
    }
}

}  // namespace
}  // namespace quibo
