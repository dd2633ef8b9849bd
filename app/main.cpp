// The desktop game: reads the command line, starts the machine and runs the
// Qt event loop until the game ends or the window is closed.
#include <unistd.h>
#include <CLI/CLI.hpp>
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QPixmap>
#include <QSessionManager>
#include <QStandardPaths>

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "core/machine.h"
#include "journal/journal.h"
#include "storage/home_folder.h"
#include "storage/program_folder.h"
#include "storage/save_folder_lock.h"
#include "storage/start_up.h"
#include "ui/art/pictures.h"
#include "ui/game_window.h"
#include "ui/lettering.h"
#include "ui/player_settings.h"
#include "ui/qt_platform.h"
#include "ui/termination.h"

namespace {

// The same frog card as the installed icon, drawn for each size a desktop asks for.
QIcon WindowIcon() {
    QIcon icon;
    for (int size : quibo::art::kIconSizes)
        icon.addPixmap(QPixmap::fromImage(
            quibo::art::RenderPicture(quibo::art::PictureKind::Icon, QSize(size, size))));
    return icon;
}

// The save file lives beside the program, unless the program is installed
// where the player may not write (/usr/bin): then in the player's data folder.
std::filesystem::path DefaultSaveFolder() {
    std::filesystem::path folder = quibo::ProgramFolder();
    if (access(folder.c_str(), W_OK) == 0) return folder;
    folder =
        QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
            .toStdString();
    folder /= "quibo";
    std::error_code ignored;  // a folder that cannot be made shows up as a failed save
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

}  // namespace

int main(int argc, char** argv) {
    // An installed game runs set-group-id to a group that alone may read the
    // operator's file: it is read first, then the group is given up for good,
    // before any library or plugin runs. Otherwise this changes nothing.
    quibo::Machine machine;
    quibo::ReadOperatorSettingsFirst(machine);
    if (setgid(getgid()) != 0 || getegid() != getgid()) {
        std::cerr << "quibo: cannot give up the settings' group\n";
        return 1;
    }
    // The command line first, so that --help and --version need no display.
    CLI::App cli{"Quibo video poker"};
    std::optional<std::string> saveDir;
    cli.add_option("--save-dir", saveDir,
                   "Folder that holds the save file (default: the program's folder, or "
                   "$XDG_DATA_HOME/quibo when that is not writable)");
    bool fullscreen = false;
    cli.add_flag("--fullscreen", fullscreen, "Start fullscreen (F11 switches)");
    std::optional<std::string> lang;
    cli.add_option("--lang", lang,
                   "Language of the lettering: en (English) or km (Khmer); kept for the next "
                   "start")
        ->check(CLI::IsMember({"en", "km"}));
    cli.set_version_flag("--version", "quibo " QUIBO_VERSION);
    CLI11_PARSE(cli, argc, argv);

    // Qt finds the save and settings folders from HOME, so it must be set first.
    quibo::FillInHomeFolder();
    QApplication app(argc, argv);
    quibo::Lettering lettering = quibo::LoadLettering();
    if (lang) {
        lettering = *quibo::LetteringNamed(*lang);
        quibo::SaveLettering(lettering);
    }
    if (!quibo::InstallLettering(app, lettering))
        std::cerr << "quibo: the " << quibo::LetteringCode(lettering)
                  << " lettering cannot be loaded; English it is\n";
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName("io.github.quibo.Quibo");
    quibo::QtPlatform platform;
    machine.platform = &platform;
    machine.saveFolder = saveDir ? std::filesystem::path(*saveDir) : DefaultSaveFolder();
    quibo::LetteredMessage refusal;
    auto folderLock = quibo::SaveFolderLock::Take(machine.saveFolder, refusal);
    if (!folderLock) {
        std::cerr << "quibo: " << quibo::EnglishText(refusal) << '\n';
        platform.ShowLettered(refusal, "Quibo", quibo::MessageButtons::Ok);
        return 1;
    }
    quibo::Journal journal;
    // Commits sync to disk on a thread of their own: a tick never waits for one.
    quibo::StartWithJournal(journal, machine, quibo::JournalWrites::Background);
    if (machine.accessCodeProblem)
        std::cerr << "quibo: " << quibo::EnglishText(*machine.accessCodeProblem) << '\n';

    quibo::GameWindow window(machine, std::move(journal));
    window.setWindowIcon(WindowIcon());
    window.ShowAsRemembered(fullscreen);
    window.StartTicking();
    // The desktop session may end: what the journal holds goes to disk now
    // (the session may still be called off, so the game plays on), and the
    // SIGTERM that ends it closes the game as its close box does.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                     [&window](QSessionManager&) { window.FlushJournal(); });
    quibo::CloseOnTermination([&window] { window.CloseForSession(); });
    return app.exec();
}
