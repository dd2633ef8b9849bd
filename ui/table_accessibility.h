// The painted table as accessible objects: one child widget a part, placed
// where the part is painted, painting nothing and taking no clicks, named in
// the player's language. Setting a new name raises the accessible event a
// screen reader follows; the window's own description tells the newest
// change, which the screen reader reads as the window keeps the focus.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "core/machine.h"
#include "reading/table_reading.h"
#include "ui/cabinet_geometry.h"

namespace quibo {

class TableAccessibility {
public:
    explicit TableAccessibility(QWidget* window);
    // Brings every part's name and place up to date; each step and each resize.
    void Follow(const Machine& m, const ScreenFit& fit);

private:
    QWidget* window_;
    std::vector<QWidget*> parts_;
    std::vector<TablePart> read_;
};

}  // namespace quibo
