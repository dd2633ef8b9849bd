// The key codes (virtual-key codes): those the game's rules act on, and the
// rest of those the desktop's key mapping gives, which no rule acts on.
#pragma once

namespace quibo {

inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyShift = 16;
inline constexpr int kKeyControl = 17;
inline constexpr int kKeyAlt = 18;
inline constexpr int kKeyPause = 19;
inline constexpr int kKeyCapsLock = 20;
inline constexpr int kKeyEsc = 27;
inline constexpr int kKeySpace = 32;
inline constexpr int kKeyPageUp = 33;
inline constexpr int kKeyPageDown = 34;
inline constexpr int kKeyEnd = 35;
inline constexpr int kKeyHome = 36;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;
inline constexpr int kKeyInsert = 45;
inline constexpr int kKeyDelete = 46;
inline constexpr int kKeyDigit0 = 48;  // the digit row; '1'..'9' follow
inline constexpr int kKeyDigit1 = 49;
inline constexpr int kKeyDigit3 = 51;
inline constexpr int kKeyDigit5 = 53;
inline constexpr int kKeyLetterA = 65;  // 'B'..'Z' follow
inline constexpr int kKeyKeypad0 = 96;  // keypad '1'..'9' follow
inline constexpr int kKeyF1 = 112;      // F2..F12 follow
inline constexpr int kKeyF10 = 121;

// Hand position 1..5 of a digit-row key, or 0 for any other key.
constexpr int HoldPositionOfKey(int key) {
    return key >= kKeyDigit1 && key <= kKeyDigit5 ? key - kKeyDigit1 + 1 : 0;
}

}  // namespace quibo
