// The operator's credit dialog: an access code, then an amount added to the credit.
#pragma once

#include "core/machine.h"

namespace quibo {

// F10 on the game screen.
void OpenOperatorDialog(Machine& m);
// A key with this character code, given to the dialog's focused element.
void DeliverDialogKey(Machine& m, int code);
void ClickDialogOk(Machine& m);
void ClickDialogCancel(Machine& m);

}  // namespace quibo
