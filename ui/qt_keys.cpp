/*
 * Maps one Qt key press to the game's key code by trying tests in a fixed order: keypad digits,
 * the digit row by its X11 key code, Qt digit keys, US-layout shifted digit symbols, letters, F1
 * to F12, and then a table of named keys. The first test that matches gives the code, and a key
 * that matches none gives 0.
 */
#include "ui/qt_keys.h"

#include <algorithm>
#include <array>

#include "control/key_codes.h"

namespace quibo {
namespace {

// X11 key codes of the digit row: '1' to '9', then '0'.
constexpr quint32 kScanDigit1 = 10;
// The row runs 10 for '1' through 18 for '9', with 19 for '0' at its end.
constexpr quint32 kScanDigit0 = 19;

// What Shift makes of the digit row on a US layout, '0' first.
constexpr std::array<int, 10> kShiftedDigits = {
    Qt::Key_ParenRight, Qt::Key_Exclam,   Qt::Key_At,          Qt::Key_NumberSign,
    Qt::Key_Dollar,     Qt::Key_Percent,  Qt::Key_AsciiCircum, Qt::Key_Ampersand,
    Qt::Key_Asterisk,   Qt::Key_ParenLeft};

struct NamedKey {
    int qtKey;
    int code;
};

// Backtab maps to Tab, and both Return and Enter map to one Enter code, so a shifted Tab or either
// enter key acts the same.
constexpr std::array<NamedKey, 22> kNamedKeys = {{
    {Qt::Key_Backspace, kKeyBackspace},
    {Qt::Key_Tab, kKeyTab},
    {Qt::Key_Backtab, kKeyTab},
    {Qt::Key_Return, kKeyEnter},
    {Qt::Key_Enter, kKeyEnter},
    {Qt::Key_Shift, kKeyShift},
    {Qt::Key_Control, kKeyControl},
    {Qt::Key_Alt, kKeyAlt},
    {Qt::Key_Pause, kKeyPause},
    {Qt::Key_CapsLock, kKeyCapsLock},
    {Qt::Key_Escape, kKeyEsc},
    {Qt::Key_Space, kKeySpace},
    {Qt::Key_PageUp, kKeyPageUp},
    {Qt::Key_PageDown, kKeyPageDown},
    {Qt::Key_End, kKeyEnd},
    {Qt::Key_Home, kKeyHome},
    {Qt::Key_Left, kKeyLeft},
    {Qt::Key_Up, kKeyUp},
    {Qt::Key_Right, kKeyRight},
    {Qt::Key_Down, kKeyDown},
    {Qt::Key_Insert, kKeyInsert},
    {Qt::Key_Delete, kKeyDelete},
}};

}  // namespace

int KeyCodeOf(int qtKey, Qt::KeyboardModifiers mods, quint32 nativeScanCode) {
    const bool digitKey = qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9;
    // This is tested first so that a keypad digit keeps its own code, for example Key_7 with the
    // keypad flag gives kKeyKeypad0 + 7.
    if (digitKey && mods.testFlag(Qt::KeypadModifier)) return kKeyKeypad0 + qtKey - Qt::Key_0;
    // The key's place beats its symbol: layouts differ in what the digit row shows.
    if (nativeScanCode >= kScanDigit1 && nativeScanCode <= kScanDigit0)
        return kKeyDigit0 + static_cast<int>(nativeScanCode - kScanDigit1 + 1) % 10;
    // The scan-code test above maps 10 to '1' and 19 to (9 + 1) % 10 = '0'. This line serves a
    // digit whose scan code lies outside 10 to 19.
    if (digitKey) return kKeyDigit0 + qtKey - Qt::Key_0;
    if (mods.testFlag(Qt::ShiftModifier)) {
        // The position in kShiftedDigits is the digit itself, because ')' for '0' comes first. For
        // example, '@' sits at index 2 and gives kKeyDigit0 + 2.
        auto shifted = std::find(kShiftedDigits.begin(), kShiftedDigits.end(), qtKey);
        if (shifted != kShiftedDigits.end())
            return kKeyDigit0 + static_cast<int>(shifted - kShiftedDigits.begin());
    }
    // Key_A to Key_Z and Key_F1 to Key_F12 are contiguous in Qt's enum, so one subtraction gives
    // the offset.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return kKeyLetterA + qtKey - Qt::Key_A;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return kKeyF1 + qtKey - Qt::Key_F1;
    auto named = std::find_if(kNamedKeys.begin(), kNamedKeys.end(),
                              [qtKey](const NamedKey& k) { return k.qtKey == qtKey; });
    // A key found in none of the tests gives 0.
    return named == kNamedKeys.end() ? 0 : named->code;
}

}  // namespace quibo
