// The painted table as accessible objects: one child widget a part, placed
// where the part is painted, painting nothing and taking no clicks, named in
// the player's language. Setting a new name raises the accessible event a
// screen reader follows; the window's own description tells the newest
// news (what the announcer tells), which the screen reader reads as the
// window keeps the focus.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "core/machine.h"
#include "reading/announcements.h"
#include "reading/table_reading.h"
#include "ui/cabinet_geometry.h"

namespace quibo {

class TableAccessibility {
public:
    explicit TableAccessibility(QWidget* window);
    // Brings every part's name and place up to date, each step and each
    // resize, and tells the news; returns what it told.
    QStringList Follow(const Machine& m, const ScreenFit& fit);
    // Words asked for (a card, the hand, the money), told at once.
    void Tell(const QString& words);

private:
    QWidget* window_;
    std::vector<QWidget*> parts_;
    std::vector<TablePart> read_;
    Announcer announcer_;
};

}  // namespace quibo
