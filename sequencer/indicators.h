// The HOLD labels, the blinking key prompts and the clearing of an idle table.
#pragma once

#include "core/machine.h"

namespace quibo {

void RedrawHoldLabels(Machine& m);  // section 4
void DoubleUpPrompt(Machine& m);    // section 10
void DealPrompt(Machine& m);        // section 13
void HoldPrompt(Machine& m);        // section 14
void IdleTable(Machine& m);         // section 15

}  // namespace quibo
