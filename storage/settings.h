// The operator's settings: a small text file.
//
//     # quibo.conf
//     access_code = 123456
//     hand_code = off
//
// The access code opens the credit dialog; it is 1 to 6 digits, since the
// dialog's entry takes no more. Without any settings file it is 472906. The
// hand code (the sum of the card numbers on the table) opens it too unless
// `hand_code = off`.
//
// The file fails closed: when it exists but cannot be read, is not a regular
// file, sets no access code, or holds anything but blank lines, comments and
// well-formed settings (an unknown key, a byte-order mark, a code that is not
// 1 to 6 digits), both codes are disabled and the reason is kept to be told.
// Quietly falling back to the well-known factory code would open the dialog
// to anyone who knows it. A reason names the file and a line number, never
// the text of a line: a code typed in the wrong place is not repeated.
// Lines may end in "\n", "\r\n" or "\r".
//
// The operator's own file is read first; when it exists, the one in the
// player's save folder is not read at all, so the player cannot change the
// code that guards the dialog.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/lettered_message.h"

namespace quibo {

inline constexpr const char* kSettingsFileName = "quibo.conf";
// /etc/quibo/quibo.conf; a test build names one in its own tree.
extern const char* const kOperatorSettingsFile;
// Names another operator's file, for a machine or a test with no file at
// kOperatorSettingsFile; an installed file is always the one read.
inline constexpr const char* kOperatorSettingsVariable = "QUIBO_OPERATOR_SETTINGS";

struct AccessCodeSetting {
    std::string code;      // empty: the access code is disabled
    bool handCode = true;  // the hand code opens the dialog too
    // Why the settings were refused, for the operator.
    std::optional<LetteredMessage> problem;
};

// The operator's settings file that the game and quibo-cli replay read.
std::filesystem::path OperatorSettingsFile();
// Anything in the file's place, a broken link included, counts: it is read
// and refused rather than passed over.
bool SettingsFileExists(const std::filesystem::path& file);

// `operatorFile` may be empty: no operator file is looked for; nor is a
// player's file when `saveFolder` is empty.
AccessCodeSetting LoadAccessCode(const std::filesystem::path& operatorFile,
                                 const std::filesystem::path& saveFolder);

}  // namespace quibo
