#include "core/pay_table.h"

namespace quibo {

void ShowPayAmounts(Machine& m) {
    for (int row = 1; row <= 11; ++row)
        SetCaption(m.screen, RowAmountElem(row),
                   NumberText(static_cast<long long>(m.state.stake) * kRowMultiplier[row]));
}

}  // namespace quibo
