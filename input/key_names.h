// Keys by name, as a player writes them in the key map: letters, digits,
// "Keypad0".."Keypad9", "F1".."F12" and the named keys ("Space", "Enter",
// "Left", ...), in any case.
#pragma once

#include <string>
#include <string_view>

namespace quibo {

// 0 for a name that is no key.
int KeyCodeOfName(std::string_view name);
// The name KeyCodeOfName reads back; empty for a code without one.
std::string KeyName(int code);

}  // namespace quibo
