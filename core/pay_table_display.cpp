/*
 * Shows or hides the pay table's row labels and frame, and colours the row a hand class pays.
 * HighlightRow tints both the amount label and the name label of one row with that row's palette
 * entry. ClearHighlights puts every row back to palette colour 0.
 */
#include "core/pay_table_display.h"

#include <array>

#include "core/hand_class.h"

namespace quibo {

namespace {
// Palette colour of each row's highlight; rows 8 to 11 repeat rows 1 to 4.
constexpr std::array<int, kPayRowCount + 1> kHighlightPalette = {0, 1, 2, 3, 4, 5,
                                                                 6, 7, 1, 2, 3, 4};
}  // namespace

void TbPoint(Machine& m, bool show) {
    for (int row = 1; row <= kPayRowCount; ++row) {
        SetVisible(m.screen, RowAmountElem(row), show);
        SetVisible(m.screen, RowNameElem(row), show);
    }
    SetVisible(m.screen, Elem::Shape2, show);
    SetVisible(m.screen, Elem::F888, false);
}

void HighlightRow(Machine& m, int handClass) {
    int row = PayRowOfClass(handClass);
    // Row 0 means the class has no pay row, so entry 0 of the palette table is never used for a
    // highlight.
    if (row == 0) return;
    // Row 9, for example, takes palette entry 2, the same colour as row 2.
    Rgb colour = PaletteColour(kHighlightPalette[row]);
    SetBackColour(m.screen, RowAmountElem(row), colour);
    SetBackColour(m.screen, RowNameElem(row), colour);
}

void ClearHighlights(Machine& m) {
    for (int row = 1; row <= kPayRowCount; ++row) {
        // Colour 0 is the background every row returns to, so a row lit for the last hand does not
        // stay lit.
        SetBackColour(m.screen, RowAmountElem(row), PaletteColour(0));
        SetBackColour(m.screen, RowNameElem(row), PaletteColour(0));
    }
}

}  // namespace quibo
