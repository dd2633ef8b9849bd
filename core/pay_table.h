// The pay table's amounts: what each row would win at the current stake.
#pragma once

#include "core/machine.h"

namespace quibo {

// Sets LabelR1..LabelR11 to what the current stake would win on each row.
void ShowPayAmounts(Machine& m);

}  // namespace quibo
