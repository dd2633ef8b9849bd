// The operator's settings: a small text file beside the save file.
//
//     # quibo.conf
//     access_code = 123456
//
// The access code opens the credit dialog; it is 1 to 6 digits, since the
// dialog's entry takes no more. Without the setting it is 472906. A setting
// that is not 1 to 6 digits opens nothing (only the hand code then works),
// rather than quietly falling back to the well-known default.
#pragma once

#include <filesystem>
#include <string>

namespace quibo {

inline constexpr const char* kSettingsFileName = "quibo.conf";

std::string LoadAccessCode(const std::filesystem::path& folder);

}  // namespace quibo
