/*
 * Turns model colours into QColor and model fonts into installed free fonts, with Liberation faces
 * first and DejaVu second, and sizes converted from points to pixels at 96 per inch.
 */
#include "ui/qt_style.h"

namespace quibo {

QColor ToQColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

QStringList FreeFamilies(std::string_view family) {
    if (family == "Courier") return {"Liberation Mono", "DejaVu Sans Mono"};
    if (family == "Times New Roman") return {"Liberation Serif", "DejaVu Serif"};
    return {"Liberation Sans", "DejaVu Sans"};
}

QFont FreeFont(const Font& f) {
    constexpr double kPixelsPerPoint = 96.0 / 72.0;
    QFont font;
    font.setFamilies(FreeFamilies(f.family));
    // For example, 12 points gives qRound(12 × 96/72) = 16 pixels.
    font.setPixelSize(qRound(f.points * kPixelsPerPoint));
    font.setBold(f.bold);
    return font;
}

}  // namespace quibo
