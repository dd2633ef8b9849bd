#include "core/pay_table.h"

#include "core/hand_class.h"

namespace quibo {

void ShowPayAmounts(Machine& m) {
    for (int row = 1; row <= kPayRowCount; ++row)
        SetCaption(m.screen, RowAmountElem(row),
                   NumberText(static_cast<long long>(m.state.stake) * kPayTable[row].multiplier));
}

}  // namespace quibo
