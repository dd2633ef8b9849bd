// Showing, hiding and highlighting the pay table as a whole.
#pragma once

#include "core/machine.h"

namespace quibo {

// Shows or hides the 22 row labels and the frame; always hides the F888 banner.
void TbPoint(Machine& m, bool show);
// Colours the row that pays this hand class; class 12 lights the full-house row.
void HighlightRow(Machine& m, int handClass);
void ClearHighlights(Machine& m);

// The pay-table row of a hand class (0: none).
int PayRowOfClass(int handClass);

}  // namespace quibo
