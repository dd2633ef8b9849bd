// Qt key presses as the virtual-key codes the game's key rules test.
#pragma once

#include <QtCore/qnamespace.h>
#include <QtGlobal>

namespace quibo {

// The code of one press. The digit row gives '0'..'9' whatever the shift
// state and layout (nativeScanCode is the X11 key code, as xcb and Wayland
// report it); keypad digits give their own codes; keys the game has no use
// for give 0 or their usual code, which no rule acts on.
int KeyCodeOf(int qtKey, Qt::KeyboardModifiers mods, quint32 nativeScanCode);

}  // namespace quibo
