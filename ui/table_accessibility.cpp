/*
 * Keeps one invisible child widget for each table part, so a screen reader can name and locate
 * what is painted. Follow reads the table, adds widgets as they are needed, renames and moves
 * them, then passes the announcer's news to Tell, which puts it in the window's description.
 */
#include "ui/table_accessibility.h"

#include "ui/screen_painter.h"
#include "ui/table_part_names.h"

namespace quibo {

TableAccessibility::TableAccessibility(QWidget* window) : window_(window) {}

QStringList TableAccessibility::Follow(const Machine& m, const ScreenFit& fit) {
    std::vector<TablePart> read = ReadTable(m);
    // This loop only adds widgets. lower() keeps each one beneath the window's other children.
    while (parts_.size() < read.size()) {
        auto* part = new QWidget(window_);
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
        part->setFocusPolicy(Qt::NoFocus);
        part->lower();
        part->show();
        parts_.push_back(part);
    }
    for (std::size_t i = 0; i < read.size(); ++i) {
        const TablePart& part = read[i];
        // Most ticks change no part: only a changed one is lettered again.
        const bool same = !read_.empty() && part == read_[i];
        const QString name = same ? QString() : TablePartName(part);
        if (!same && parts_[i]->accessibleName() != name) parts_[i]->setAccessibleName(name);
        if (part.place != Elem::Count) {
            const QRectF drawn = DrawnRect(part.place, At(m.screen, part.place));
            // Scales the 1x rectangle, then offsets it: a top-left of (100, 50), scale 2 and
            // origin (10, 0) give (210, 100).
            const QRectF placed(fit.origin + drawn.topLeft() * fit.scale, drawn.size() * fit.scale);
            if (parts_[i]->geometry() != placed.toRect()) parts_[i]->setGeometry(placed.toRect());
        }
    }
    QStringList told;
    for (const TablePart& part : Announce(announcer_, read))
        told << TablePartName(part);
    if (!told.isEmpty()) Tell(told.join("; "));
    read_ = std::move(read);
    return told;
}

void TableAccessibility::Tell(const QString& words) {
    // Told twice running, the same words must still raise the event.
    if (window_->accessibleDescription() == words) window_->setAccessibleDescription(QString());
    window_->setAccessibleDescription(words);
}

}  // namespace quibo
