// The operator's settings: a small text file.
//
//     # quibo.conf
//     access_code = 123456
//
// The access code opens the credit dialog; it is 1 to 6 digits, since the
// dialog's entry takes no more. Without any settings file it is 472906.
//
// The file fails closed: when it exists but cannot be read, or holds anything
// but blank lines, comments and a well-formed access_code (an unknown key, a
// byte-order mark, a code that is not 1 to 6 digits), the access code is
// disabled and the reason is kept to be told; only the hand code then opens
// the dialog. Quietly falling back to the well-known factory code would open
// the dialog to anyone who knows it.
//
// The operator's own file (/etc/quibo/quibo.conf for an installed game) is
// read first; when it exists, the one in the player's save folder is not
// read at all, so the player cannot change the code that guards the dialog.
#pragma once

#include <filesystem>
#include <string>

namespace quibo {

inline constexpr const char* kSettingsFileName = "quibo.conf";
inline constexpr const char* kOperatorSettingsFile = "/etc/quibo/quibo.conf";

struct AccessCodeSetting {
    std::string code;     // empty: the access code is disabled
    std::string problem;  // why the settings were refused, for the operator
};

// `operatorFile` may be empty: no operator file is looked for; nor is a
// player's file when `saveFolder` is empty.
AccessCodeSetting LoadAccessCode(const std::filesystem::path& operatorFile,
                                 const std::filesystem::path& saveFolder);

}  // namespace quibo
