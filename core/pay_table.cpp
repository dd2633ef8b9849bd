/*
 * Writes each pay row's win, the stake times that row's multiplier, into the row's amount label.
 */
#include "core/pay_table.h"

#include "core/hand_class.h"

namespace quibo {

void ShowPayAmounts(Machine& m) {
    for (int row = 1; row <= kPayRowCount; ++row)
        SetNumberCaption(m.screen, RowAmountElem(row),
                         static_cast<long long>(m.state.stake) * kPayTable[row].multiplier);
}

}  // namespace quibo
