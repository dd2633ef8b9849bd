#include "ui/operator_dialog.h"

namespace quibo {

// The dialog's stages arrive with the save file and the top-up; until then
// F10 leaves the game screen in place and the dialog never opens.
void OpenOperatorDialog(Machine&) {}
void DeliverDialogKey(Machine&, int) {}
void ClickDialogOk(Machine&) {}
void ClickDialogCancel(Machine&) {}

}  // namespace quibo
