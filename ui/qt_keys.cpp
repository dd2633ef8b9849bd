#include "ui/qt_keys.h"

#include <algorithm>
#include <array>

namespace quibo {
namespace {

constexpr int kCodeDigit0 = 48;
constexpr int kCodeKeypad0 = 96;
constexpr int kCodeLetterA = 65;
constexpr int kCodeF1 = 112;

// X11 key codes of the digit row: '1' to '9', then '0'.
constexpr quint32 kScanDigit1 = 10;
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

constexpr std::array<NamedKey, 22> kNamedKeys = {{
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},       {Qt::Key_Backtab, 9},  {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},    {Qt::Key_Shift, 16},    {Qt::Key_Control, 17}, {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},    {Qt::Key_CapsLock, 20}, {Qt::Key_Escape, 27},  {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},   {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},     {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},     {Qt::Key_Up, 38},       {Qt::Key_Right, 39},   {Qt::Key_Down, 40},
    {Qt::Key_Insert, 45},   {Qt::Key_Delete, 46},
}};

}  // namespace

int KeyCodeOf(int qtKey, Qt::KeyboardModifiers mods, quint32 nativeScanCode) {
    const bool digitKey = qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9;
    if (digitKey && mods.testFlag(Qt::KeypadModifier)) return kCodeKeypad0 + qtKey - Qt::Key_0;
    // The key's place beats its symbol: layouts differ in what the digit row shows.
    if (nativeScanCode >= kScanDigit1 && nativeScanCode <= kScanDigit0)
        return kCodeDigit0 + static_cast<int>(nativeScanCode - kScanDigit1 + 1) % 10;
    if (digitKey) return kCodeDigit0 + qtKey - Qt::Key_0;
    if (mods.testFlag(Qt::ShiftModifier)) {
        auto shifted = std::find(kShiftedDigits.begin(), kShiftedDigits.end(), qtKey);
        if (shifted != kShiftedDigits.end())
            return kCodeDigit0 + static_cast<int>(shifted - kShiftedDigits.begin());
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return kCodeLetterA + qtKey - Qt::Key_A;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return kCodeF1 + qtKey - Qt::Key_F1;
    auto named = std::find_if(kNamedKeys.begin(), kNamedKeys.end(),
                              [qtKey](const NamedKey& k) { return k.qtKey == qtKey; });
    return named == kNamedKeys.end() ? 0 : named->code;
}

}  // namespace quibo
