// quibo-art-sheet: every picture of the game screen at its size on the screen,
// or scaled up, side by side in one PNG for looking the artwork over.
#include <CLI/CLI.hpp>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "ui/art/pictures.h"

namespace {

using quibo::art::Picture;
using quibo::art::PictureKind;

// One picture on the sheet: the caption drawn under it, what `Sheet` passes to `RenderPicture`,
// and its size at scale 1.
struct Entry {
    std::string name;
    Picture picture;
    QSize size;  // on the 781 x 600 game screen
};

// Builds the pictures in a fixed order, which is also their order on the sheet: the 52 cards, then
// the other pictures. `--only` filters this list but does not reorder it.
std::vector<Entry> AllEntries() {
    std::vector<Entry> entries;
    // Gives the card numbers 1 to 52 to `Picture::Card` and names them card1 to card52, which are
    // the names `--only` matches.
    for (int card = 1; card <= 52; ++card)
        entries.push_back({"card" + std::to_string(card), Picture::Card(card), {146, 133}});
    // Each entry here gives a bare `PictureKind`, which becomes the entry's `Picture`. The icon
    // appears at four sizes so that the vector drawing can be checked at each of them.
    entries.insert(entries.end(), {
                                      {"joker", PictureKind::Joker, {146, 133}},
                                      {"cover-blue", PictureKind::CoverBlue, {146, 133}},
                                      {"cover-red", PictureKind::CoverRed, {146, 133}},
                                      {"icon16", PictureKind::Icon, {16, 16}},
                                      {"icon32", PictureKind::Icon, {32, 32}},
                                      {"icon64", PictureKind::Icon, {64, 64}},
                                      {"icon128", PictureKind::Icon, {128, 128}},
                                      {"w-pool-dark", PictureKind::WPoolDark, {335, 117}},
                                      {"w-pool-red", PictureKind::WPoolRed, {335, 117}},
                                      {"n-pool-dark", PictureKind::NPoolDark, {335, 111}},
                                      {"n-pool-red", PictureKind::NPoolRed, {335, 111}},
                                      {"bonus", PictureKind::BonusPanel, {376, 226}},
                                      {"banner888", PictureKind::Banner888, {243, 11}},
                                      {"space", PictureKind::PromptSpace, {200, 16}},
                                      {"enter", PictureKind::PromptEnter, {222, 18}},
                                      {"hold", PictureKind::PromptHold, {197, 16}},
                                      {"double-up", PictureKind::PromptDoubleUp, {307, 19}},
                                      {"big-small", PictureKind::PromptBigSmall, {195, 19}},
                                      {"backspace", PictureKind::PromptBackspace, {200, 17}},
                                      {"thank", PictureKind::Thank, {43, 13}},
                                      {"goodluck", PictureKind::GoodLuck, {58, 18}},
                                      {"signature", PictureKind::Signature, {151, 11}},
                                  });
    return entries;
}

// Lays the pictures out in rows no wider than `width`, a name under each.
QImage Sheet(const std::vector<Entry>& entries, qreal scale, int width) {
    // `kGap` is the margin around and between pictures. `kCaption` is the height of the band under
    // each row that holds its names.
    constexpr int kGap = 10, kCaption = 14;
    struct Placed {
        const Entry* entry;
        QRect box;
    };
    // Holds pointers into `entries`, so `entries` must stay alive and unchanged until the drawing
    // loop below has finished.
    std::vector<Placed> placed;
    int x = kGap, y = kGap, rowHeight = 0;
    for (const Entry& e : entries) {
        // Scales both sides and rounds them. With `--scale 2`, a card becomes 292 x 266.
        const QSize size = e.size * scale;
        // A row wraps only if it already holds a picture. A picture wider than the whole sheet
        // therefore still starts a row of its own and is cut off at the right edge, instead of
        // wrapping forever.
        if (x > kGap && x + size.width() > width) {
            x = kGap;
            // Moves down by the tallest picture in the row, plus the caption band and a gap. For a
            // row of cards at scale 1 that is 133 + 14 + 10 = 157.
            y += rowHeight + kCaption + kGap;
            rowHeight = 0;
        }
        placed.push_back({&e, QRect(QPoint(x, y), size)});
        // Advances by at least 60 pixels, so that narrow pictures such as icon16 leave some room
        // for their captions. At width 2020 and scale 1, a row holds 12 cards: x runs 10, 166, …
        // 1726, and the next card, at 1882, would end at 2028.
        x += std::max(size.width(), 60) + kGap;
        rowHeight = std::max(rowHeight, size.height());
    }
    // The height ends just below the last row's captions. Only the width is fixed by the caller.
    QImage sheet(width, y + rowHeight + kCaption + kGap, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(48, 56, 64));
    QPainter painter(&sheet);
    painter.setPen(QColor(200, 200, 200));
    painter.setFont(QFont("Liberation Sans", 9));
    for (const Placed& p : placed) {
        painter.drawImage(p.box.topLeft(),
                          quibo::art::RenderPicture(p.entry->picture, p.box.size()));
        // `QRect::bottom()` is the last pixel row of the picture, so the caption starts one pixel
        // below it. The caption is 200 pixels wide whatever the picture's width.
        painter.drawText(QRect(p.box.left(), p.box.bottom() + 2, 200, kCaption),
                         Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(p.entry->name));
    }
    return sheet;
}

}  // namespace

// Parses the options, draws the chosen pictures, and returns 1 if no name matched or the PNG could
// not be written.
int main(int argc, char** argv) {
    CLI::App app{"Draws the game's pictures into one PNG."};
    std::string output;
    double scale = 1;
    int width = 2020;
    std::vector<std::string> names;
    app.add_option("OUTPUT", output, "PNG file to write")->required();
    app.add_option("--scale", scale, "Size relative to the game screen")
        ->check(CLI::Range(0.25, 8.0));
    app.add_option("--width", width, "Width of the sheet in pixels")->check(CLI::Range(100, 20000));
    app.add_option("--only", names, "Names of the pictures to draw (default: all)");
    CLI11_PARSE(app, argc, argv);

    // A platform the user has already set is kept. Otherwise the offscreen platform lets the tool
    // run without a display. This must happen before the application object is built, because that
    // is when the platform is chosen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication qt(argc, argv);

    std::vector<Entry> entries = AllEntries();
    if (!names.empty()) {
        // Keeps only the entries named in `--only`. Names that match nothing are dropped without a
        // word, unless none match at all.
        std::erase_if(entries, [&](const Entry& e) {
            return std::find(names.begin(), names.end(), e.name) == names.end();
        });
    }
    if (entries.empty()) {
        std::cerr << "quibo-art-sheet: no picture has any of those names\n";
        return 1;
    }
    // `QImage::save` picks the file format from the file's suffix.
    if (!Sheet(entries, scale, width).save(QString::fromStdString(output))) {
        std::cerr << "quibo-art-sheet: cannot write " << output << '\n';
        return 1;
    }
    return 0;
}
