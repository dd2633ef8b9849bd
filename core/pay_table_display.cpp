#include "core/pay_table_display.h"

#include <array>

namespace quibo {

namespace {
// Palette colour of each row's highlight; rows 8 to 11 repeat rows 1 to 4.
constexpr std::array<int, 12> kHighlightPalette = {0, 1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4};
}  // namespace

int PayRowOfClass(int handClass) {
    if (handClass == 12) return 6;
    return handClass >= 1 && handClass <= 11 ? handClass : 0;
}

void TbPoint(Machine& m, bool show) {
    for (int row = 1; row <= 11; ++row) {
        SetVisible(m.screen, RowAmountElem(row), show);
        SetVisible(m.screen, RowNameElem(row), show);
    }
    SetVisible(m.screen, Elem::Shape2, show);
    SetVisible(m.screen, Elem::F888, false);
}

void HighlightRow(Machine& m, int handClass) {
    int row = PayRowOfClass(handClass);
    if (row == 0) return;
    Rgb colour = PaletteColour(kHighlightPalette[row]);
    SetBackColour(m.screen, RowAmountElem(row), colour);
    SetBackColour(m.screen, RowNameElem(row), colour);
}

void ClearHighlights(Machine& m) {
    for (int row = 1; row <= 11; ++row) {
        SetBackColour(m.screen, RowAmountElem(row), PaletteColour(0));
        SetBackColour(m.screen, RowNameElem(row), PaletteColour(0));
    }
}

}  // namespace quibo
