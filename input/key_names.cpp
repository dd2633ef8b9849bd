/*
 * Converts between key names and key codes, with case ignored. The names are single letters and
 * digits, "Keypad" plus one digit, F1 to F12, and a table of named keys. KeyCodeOfName tries those
 * forms in that order and answers 0 for anything else. KeyName goes the other way, writing letters
 * in upper case and named keys with the table's spelling.
 */
#include "input/key_names.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "control/key_codes.h"

namespace quibo {
namespace {

struct NamedCode {
    const char* name;
    int code;
};

constexpr std::array<NamedCode, 15> kNamedCodes = {{
    {"Backspace", kKeyBackspace},
    {"Tab", kKeyTab},
    {"Enter", kKeyEnter},
    {"Esc", kKeyEsc},
    {"Space", kKeySpace},
    {"PageUp", kKeyPageUp},
    {"PageDown", kKeyPageDown},
    {"End", kKeyEnd},
    {"Home", kKeyHome},
    {"Left", kKeyLeft},
    {"Up", kKeyUp},
    {"Right", kKeyRight},
    {"Down", kKeyDown},
    {"Insert", kKeyInsert},
    {"Delete", kKeyDelete},
}};

constexpr std::string_view kKeypad = "Keypad";
constexpr int kFunctionKeys = 12;

// Case-blind equality. Each byte goes through unsigned char so that std::tolower never receives a
// negative value.
bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// 1..12 of "1".."12", else 0.
int SmallNumber(std::string_view text) {
    // A leading zero is refused, so "F01" and "F0" name no key. Text of more than two characters
    // cannot be 1 to 12.
    if (text.empty() || text.size() > 2 || text[0] == '0') return 0;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    // "F13" reads as 13 and is refused here, and so is "F99".
    return n <= kFunctionKeys ? n : 0;
}

}  // namespace

int KeyCodeOfName(std::string_view name) {
    // A one-character name must be a letter or a digit; "q" gives the same code as "Q".
    if (name.size() == 1) {
        const unsigned char c = static_cast<unsigned char>(name[0]);
        if (std::isalpha(c)) return kKeyLetterA + std::toupper(c) - 'A';
        if (std::isdigit(c)) return kKeyDigit0 + c - '0';
        return 0;
    }
    // Matches exactly "Keypad" plus one digit, in any case. "keypad7" is keypad 7, while
    // "Keypad12" matches no form and gives 0.
    if (name.size() == kKeypad.size() + 1 && SameLetters(name.substr(0, kKeypad.size()), kKeypad) &&
        std::isdigit(static_cast<unsigned char>(name.back())))
        return kKeyKeypad0 + name.back() - '0';
    // When the rest of the name is no number from 1 to 12, the name still goes on to the named
    // table.
    if (name.size() > 1 && (name[0] == 'F' || name[0] == 'f'))
        if (int n = SmallNumber(name.substr(1))) return kKeyF1 + n - 1;
    for (const NamedCode& named : kNamedCodes)
        if (SameLetters(name, named.name)) return named.code;
    return 0;
}

std::string KeyName(int code) {
    // Letters come out in upper case, and KeyCodeOfName reads them back without regard to case.
    if (code >= kKeyLetterA && code < kKeyLetterA + 26)
        return std::string(1, char('A' + code - kKeyLetterA));
    if (code >= kKeyDigit0 && code <= kKeyDigit0 + 9)
        return std::string(1, char('0' + code - kKeyDigit0));
    if (code >= kKeyKeypad0 && code <= kKeyKeypad0 + 9)
        return std::string(kKeypad) + char('0' + code - kKeyKeypad0);
    if (code >= kKeyF1 && code < kKeyF1 + kFunctionKeys)
        return "F" + std::to_string(code - kKeyF1 + 1);
    for (const NamedCode& named : kNamedCodes)
        if (named.code == code) return named.name;
    // A code outside every range and missing from the table gets an empty name.
    return {};
}

}  // namespace quibo
