// The key codes the game screen acts on (virtual-key codes).
#pragma once

namespace quibo {

inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEsc = 27;
inline constexpr int kKeySpace = 32;
inline constexpr int kKeyDigit1 = 49;  // the digit row; '2'..'5' follow
inline constexpr int kKeyDigit3 = 51;
inline constexpr int kKeyDigit5 = 53;
inline constexpr int kKeyF10 = 121;

// Hand position 1..5 of a digit-row key, or 0 for any other key.
constexpr int HoldPositionOfKey(int key) {
    return key >= kKeyDigit1 && key <= kKeyDigit5 ? key - kKeyDigit1 + 1 : 0;
}

}  // namespace quibo
