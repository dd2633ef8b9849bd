// quibo-icon-export: the artwork's icon as square PNGs for the desktop's icon
// theme, drawn from vectors at each size.
#include <CLI/CLI.hpp>
#include <QDir>
#include <iostream>
#include <string>
#include <vector>

#include "ui/art/pictures.h"

int main(int argc, char** argv) {
    CLI::App app{"Writes the game's icon as DIR/SIZE.png for each size."};
    std::string folder;
    std::vector<int> sizes;
    app.add_option("DIR", folder, "Folder to write to, made if missing")->required();
    app.add_option("SIZES", sizes, "Edge lengths in pixels")
        ->required()
        ->check(CLI::Range(8, 1024));
    CLI11_PARSE(app, argc, argv);

    // Only shapes are drawn, so no QGuiApplication (and no display) is needed.
    const QDir dir(QString::fromStdString(folder));
    if (!dir.mkpath(".")) {
        std::cerr << "quibo-icon-export: cannot make " << folder << '\n';
        return 1;
    }
    for (int size : sizes) {
        const QString file = dir.filePath(QString::number(size) + ".png");
        if (!quibo::art::RenderPicture(quibo::art::PictureKind::Icon, QSize(size, size))
                 .save(file)) {
            std::cerr << "quibo-icon-export: cannot write " << file.toStdString() << '\n';
            return 1;
        }
    }
    return 0;
}
