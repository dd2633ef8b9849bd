// The model's colours and fonts in Qt's terms, shared by the game window's
// painting and the operator dialog's widgets.
#pragma once

#include <QColor>
#include <QFont>
#include <QStringList>
#include <string_view>

#include "screen/screen_model.h"

namespace quibo {

QColor ToQColor(Rgb c);

// The design's fonts are not free; these have close shapes and are installed.
QStringList FreeFamilies(std::string_view family);

// Sized in pixels at 96 per inch, so that text keeps its place in the
// fixed pixel layouts whatever the desktop's font scaling.
QFont FreeFont(const Font& f);

}  // namespace quibo
