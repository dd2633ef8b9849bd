// quibo-shot: the screen a replay script leaves, with the button panel under
// it, drawn by the game's own renderer into a PNG, for the README and for bug
// reports.
//   quibo-shot SCRIPT OUT.png [--scale S] [--help-page | --chart-page | --statistics-page]
//              [--page N] [--lang en|km] [--message]
// When the script leaves the operator dialog open, the dialog is drawn.
#include <CLI/CLI.hpp>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <fstream>
#include <iostream>
#include <optional>

#include "core/machine.h"
#include "journal/journal.h"
#include "journal/journal_file.h"
#include "tools/replay.h"
#include "tools/scripted_platform.h"
#include "ui/chart_page.h"
#include "ui/code_dialog.h"
#include "ui/help_page.h"
#include "ui/lettering.h"
#include "ui/message_box.h"
#include "ui/panel_painter.h"
#include "ui/screen_painter.h"
#include "ui/statistics_page.h"

// Replays the script in a temporary save folder, then draws exactly one of three images: a
// lettered message box, the operator dialog, or the screen with its panel and, optionally, one
// overlay page.
int main(int argc, char** argv) {
    CLI::App cli{"Draws the screen a replay script leaves into a PNG"};
    std::string scriptPath, outPath;
    double scale = 1;
    cli.add_option("SCRIPT", scriptPath, "Replay script")->required()->check(CLI::ExistingFile);
    cli.add_option("OUT", outPath, "PNG to write")->required();
    cli.add_option("--scale", scale, "Size of the picture, 1 for 790 x 712")
        ->check(CLI::Range(0.25, 8.0));
    bool helpPage = false;
    cli.add_flag("--help-page", helpPage, "Draw the help page over the screen, as F1 shows it");
    bool chartPage = false;
    cli.add_flag("--chart-page", chartPage,
                 "Draw the strategy chart over the screen, as F1 twice shows it")
        ->excludes("--help-page");
    bool statisticsPage = false;
    cli.add_flag("--statistics-page", statisticsPage,
                 "Draw the statistics page over the screen, as S shows it, from the games the "
                 "script played (kept in a journal for it)")
        ->excludes("--help-page", "--chart-page");
    bool messageBox = false;
    cli.add_flag("--message", messageBox,
                 "Draw the last message box of the script's run that the game letters, as the "
                 "player sees it (the run is kept in a journal, so a crash and a start bring back "
                 "what the game tells after one)")
        ->excludes("--help-page", "--chart-page", "--statistics-page");
    int pageNumber = 1;
    cli.add_option("--page", pageNumber, "Page of the help page or the chart to draw, from 1")
        ->check(CLI::PositiveNumber);
    std::string lang = "en";
    cli.add_option("--lang", lang, "Language of the lettering: en (English) or km (Khmer)")
        ->check(CLI::IsMember({"en", "km"}));
    CLI11_PARSE(cli, argc, argv);

    // As in the other tools, an offscreen platform is used unless the user chose one, and it must
    // be set before `QApplication` exists.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The `IsMember` check limits `lang` to en or km, so `LetteringNamed` is only ever given those
    // two names.
    if (!quibo::InstallLettering(app, *quibo::LetteringNamed(lang))) {
        std::cerr << "cannot load the " << lang << " lettering\n";
        return 1;
    }
    // The replay writes its save and journal here, not in any real save folder. The folder must
    // outlive the statistics page below, which reads the journal back from it.
    QTemporaryDir saveFolder;
    std::ifstream script(scriptPath);
    std::optional<quibo::Machine> machine;
    std::optional<quibo::LetteredBox> lettered;
    // The callback copies the machine as the replay leaves it, together with the last lettered
    // message. The final argument keeps the run in a journal only when the statistics page or a
    // message box is wanted.
    int code = quibo::RunReplay(
        script, std::cout, std::cerr, saveFolder.path().toStdString(),
        [&](const quibo::Machine& m) {
            machine = m;
            // A reference `dynamic_cast` throws `std::bad_cast` if the replay's platform is not a
            // `ScriptedPlatform`.
            lettered = dynamic_cast<const quibo::ScriptedPlatform&>(*m.platform).lastLettered;
        },
        statisticsPage || messageBox);
    // A replay failure returns its own code. A run that succeeded but never reached the callback
    // returns 2.
    if (code != 0 || !machine) return code != 0 ? code : 2;

    QImage image;
    if (messageBox) {
        if (!lettered) {
            std::cerr << "the script's run showed no message that the game letters\n";
            return 2;
        }
        QMessageBox box;
        quibo::SetUpMessageBox(box, quibo::LetteredText(lettered->message),
                               QString::fromStdString(lettered->title), lettered->buttons);
        // A box sets its text's width as it is shown.
        box.show();
        // Lets the box lay itself out before `grab` copies it.
        QCoreApplication::processEvents();
        image = box.grab().toImage();
    } else if (machine->screen.windowVisible[static_cast<int>(quibo::Window::Code)]) {
        // The dialog gets do-nothing callbacks, so nothing it would ask for runs.
        quibo::CodeDialog dialog(
            *machine, [](const std::function<void()>&) {}, [] { return std::int64_t{0}; });
        dialog.ShowModel();
        image = dialog.grab().toImage();
    } else {
        // The canvas width by the cabinet height, times `--scale`. Per the option's help, scale 1
        // is 790 x 712.
        image = QImage(QSize(quibo::kCanvasPixelsWide, quibo::kCabinetPixelsHigh) * scale,
                       QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        // One fit places the screen and the panel below it inside the image.
        const quibo::ScreenFit fit = quibo::FitCabinet(image.size());
        quibo::PaintScreen(painter, machine->screen, fit,
                           QRectF(0, 0, quibo::kCanvasPixelsWide, quibo::kCanvasPixelsHigh), 1);
        quibo::PaintPanel(painter, quibo::PanelArea(fit), quibo::PanelLookOf(*machine, {}));
        auto drawText = [&](quibo::OverlayPage& page) {
            page.resize(quibo::CanvasArea(fit).size().toSize());
            // `--page` counts from 1 and `TurnPage` from 0, so `--page 2` turns to index 1.
            page.TurnPage(pageNumber - 1);
            page.render(&painter, fit.origin.toPoint());
        };
        // Used for pages without paging, so `--page` has no effect on the statistics page.
        auto drawPage = [&](QWidget& page) {
            page.resize(quibo::CanvasArea(fit).size().toSize());
            page.render(&painter, fit.origin.toPoint());
        };
        // The `excludes` rules on the flags allow at most one of the three pages.
        if (helpPage) {
            quibo::HelpPage page(nullptr, quibo::ReadKeyMap({}));
            drawText(page);
        }
        if (chartPage) {
            quibo::ChartPage page(nullptr);
            page.Open(quibo::StakeInForce(machine->state));
            drawText(page);
        }
        if (statisticsPage) {
            quibo::Journal journal;
            // Opens the journal the replay kept in the temporary folder, which holds the games the
            // script played.
            journal.db = quibo::OpenJournalFile(saveFolder.path().toStdString()).db;
            quibo::StatisticsPage page(nullptr);
            page.Open(journal);
            drawPage(page);
        }
    }
    if (!image.save(QString::fromStdString(outPath))) {
        std::cerr << "cannot write " << outPath << '\n';
        return 1;
    }
    return 0;
}
