/*
 * Checks KeyCodeOf, which turns a Qt key, its modifiers and a native scan code into the game's key
 * code, against tables of cases run through ExpectCodes. It also checks that every panel button's
 * Qt key leads back to that button's action. For machine buttons that means the button's own key
 * code, which WindowActionKey leaves alone and the default key map passes on. For the window's
 * buttons, WindowActionKey returns the very button entry and the default key map marks the code as
 * the window's.
 */
#include "ui/qt_keys.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "input/key_map.h"
#include "ui/panel_table.h"

namespace quibo {
namespace {

// One table row: a label for failures, the Qt key and modifiers the event carries, the native scan
// code (0 where the case has none), and the code KeyCodeOf must return, 0 meaning no rule maps the
// key.
struct KeyCase {
    const char* what;
    int qtKey;
    Qt::KeyboardModifiers mods;
    quint32 scanCode;
    int code;
};

// SCOPED_TRACE makes a failed expectation name its row, not just this loop line.
void ExpectCodes(std::initializer_list<KeyCase> cases) {
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(KeyCodeOf(c.qtKey, c.mods, c.scanCode), c.code);
    }
}

// kKeypad marks events from the numeric keypad, which move digits to their own codes.
constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kKeypad = Qt::KeypadModifier;

TEST(KeyCodeOf, ControlKeys) {
    ExpectCodes({
        {"Return", Qt::Key_Return, kNone, 36, 13},
        {"keypad Enter", Qt::Key_Enter, kKeypad, 104, 13},
        {"Space", Qt::Key_Space, kNone, 65, 32},
        {"Backspace", Qt::Key_Backspace, kNone, 22, 8},
        {"Escape", Qt::Key_Escape, kNone, 9, 27},
        {"F1", Qt::Key_F1, kNone, 67, 112},
        {"F10", Qt::Key_F10, kNone, 76, 121},
        {"F12", Qt::Key_F12, kNone, 96, 123},
    });
}

// Expected digit-row codes are the digit's character code, 48 to 57, whatever symbol the layout or
// Shift puts on the key: French Eacute on scan code 11 gives 50. Without a scan code, a US shifted
// symbol still counts: Percent with Shift gives 53. Exclam without Shift and without a scan code
// gives 0.
TEST(KeyCodeOf, DigitRowWhateverTheShiftAndLayout) {
    ExpectCodes({
        {"1", Qt::Key_1, kNone, 10, 49},
        {"0", Qt::Key_0, kNone, 19, 48},
        {"9 without a scan code", Qt::Key_9, kNone, 0, 57},
        {"US Shift+1", Qt::Key_Exclam, kShift, 10, 49},
        {"US Shift+5 without a scan code", Qt::Key_Percent, kShift, 0, 53},
        {"US Shift+0 without a scan code", Qt::Key_ParenRight, kShift, 0, 48},
        {"US Shift+9 without a scan code", Qt::Key_ParenLeft, kShift, 0, 57},
        {"French 1", Qt::Key_Ampersand, kNone, 10, 49},
        {"French 2", Qt::Key_Eacute, kNone, 11, 50},
        {"French 0", Qt::Key_Agrave, kNone, 19, 48},
        {"German Shift+8 is '(' but still the 8 key", Qt::Key_ParenLeft, kShift, 17, 56},
        {"'!' typed without Shift is no digit", Qt::Key_Exclam, kNone, 0, 0},
    });
}

// Keypad digits expect 96 plus the digit, so keypad 9 gives 105 while the digit-row 9 gives 57.
TEST(KeyCodeOf, KeypadDigitsHaveTheirOwnCodes) {
    ExpectCodes({
        {"keypad 0", Qt::Key_0, kKeypad, 90, 96},
        {"keypad 1", Qt::Key_1, kKeypad, 87, 97},
        {"keypad 9", Qt::Key_9, kKeypad, 81, 105},
    });
}

// A letter gives its capital's character code with or without Shift: Shift+Q and Q both give 81.
TEST(KeyCodeOf, LettersAreTheirCapitals) {
    ExpectCodes({
        {"A", Qt::Key_A, kNone, 38, 65},
        {"Shift+Q", Qt::Key_Q, kShift, 24, 81},
        {"Z", Qt::Key_Z, kNone, 52, 90},
    });
}

// Some keys outside the digit and letter rules still expect fixed codes: Tab 9, Left 37, Down 40,
// Shift alone 16. Keypad 1 without NumLock arrives as End and gives 35, not the keypad digit's 97.
// F13 and keypad plus give 0.
TEST(KeyCodeOf, OtherKeysReachNoRule) {
    ExpectCodes({
        {"Tab", Qt::Key_Tab, kNone, 23, 9},
        {"Left", Qt::Key_Left, kNone, 113, 37},
        {"Down", Qt::Key_Down, kNone, 116, 40},
        {"keypad 1 without NumLock", Qt::Key_End, kKeypad, 87, 35},
        {"Shift alone", Qt::Key_Shift, kShift, 50, 16},
        {"F13", Qt::Key_F13, kNone, 191, 0},
        {"keypad plus", Qt::Key_Plus, kKeypad, 86, 0},
        {"unknown", Qt::Key_unknown, kNone, 0, 0},
    });
}

// A button's key on the keyboard runs the button's own action: the machine's
// key for the machine's buttons, the window's action for the others, which
// never reach the machine.
TEST(PanelKeys, EachButtonsKeyRunsTheButtonsAction) {
    // Each button's key is looked up with no modifiers and scan code 0, so panel keys must map
    // without a scan code.
    for (const PanelButton& button : kPanelButtons) {
        SCOPED_TRACE(button.keyHint);
        const int code = KeyCodeOf(button.qtKey, kNone, 0);
        if (button.action == PanelAction::Key) {
            EXPECT_EQ(code, button.key);
            EXPECT_EQ(WindowActionKey(code), nullptr);
            EXPECT_EQ(UseOfKey(ReadKeyMap({}), code), (KeyUse{false, code}));
        } else {
            // Comparing addresses checks that the lookup returns this exact table entry, not an
            // equal copy.
            EXPECT_EQ(WindowActionKey(code), &button);
            // The key map knows it as the window's, so a player can move it.
            EXPECT_EQ(UseOfKey(ReadKeyMap({}), code), (KeyUse{true, code}));
        }
    }
}

}  // namespace
}  // namespace quibo
