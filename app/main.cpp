// The desktop game: reads the command line, starts the machine and runs the
// Qt event loop until the game ends or the window is closed.
#include <CLI/CLI.hpp>
#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <string>

#include "core/machine.h"
#include "storage/program_folder.h"
#include "storage/start_up.h"
#include "ui/game_window.h"
#include "ui/qt_platform.h"

namespace {

// A red playing card with a white pip, drawn here so the program ships no image files.
QIcon CardIcon() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(QColor(200, 0, 0));
    painter.drawRoundedRect(QRectF(6, 2, 20, 28), 3, 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygonF{{16, 9}, {21, 16}, {16, 23}, {11, 16}});
    return QIcon(pixmap);
}

}  // namespace

int main(int argc, char** argv) {
    // The command line first, so that --help and --version need no display.
    CLI::App cli{"Quibo video poker"};
    std::string saveDir = quibo::ProgramFolder().string();
    cli.add_option("--save-dir", saveDir, "Folder that holds the save file")->capture_default_str();
    cli.set_version_flag("--version", "quibo " QUIBO_VERSION);
    CLI11_PARSE(cli, argc, argv);

    QApplication app(argc, argv);
    quibo::QtPlatform platform;
    quibo::Machine machine;
    machine.platform = &platform;
    machine.saveFolder = saveDir;
    quibo::RunStartUp(machine);

    quibo::GameWindow window(machine);
    window.setWindowIcon(CardIcon());
    window.show();
    window.StartTicking();
    return app.exec();
}
