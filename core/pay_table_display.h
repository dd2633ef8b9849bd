// Showing, hiding and highlighting the pay table as a whole.
#pragma once

#include "core/machine.h"

namespace quibo {

// Shows or hides the 22 row labels and the frame; always hides the F888 banner.
void TbPoint(Machine& m, bool show);
// Colours the row that pays this hand class; the eights full lights the full-house row.
void HighlightRow(Machine& m, int handClass);
void ClearHighlights(Machine& m);

}  // namespace quibo
