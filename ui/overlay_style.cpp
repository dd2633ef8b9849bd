#include "ui/overlay_style.h"

namespace quibo {

QFont OverlayFont(int pixels, bool bold) {
    QFont font;
    font.setFamilies({"DejaVu Sans", "Khmer OS System"});
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

}  // namespace quibo
