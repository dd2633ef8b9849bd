#include "storage/settings.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

namespace quibo {

namespace {

constexpr const char* kDefaultAccessCode = "472906";
// A settings file is a few lines; more than this is not one.
constexpr std::size_t kLongestSettingsFile = 64 * 1024;

std::string Trimmed(const std::string& text) {
    auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    auto first = std::find_if_not(text.begin(), text.end(), blank);
    auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    return first < last ? std::string(first, last) : std::string();
}

bool UsableCode(const std::string& code) {
    return !code.empty() && code.size() <= 6 &&
           std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isdigit(c); });
}

AccessCodeSetting Refused(const std::filesystem::path& file, const std::string& why) {
    return {"", file.string() + ": " + why + "; the access code is disabled"};
}

// The file's bytes, or the reason it cannot be read.
bool ReadSettingsFile(const std::filesystem::path& file, std::string& bytes, std::string& why) {
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) {
        why = "is a folder, not a file";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        why = "cannot be read (" + std::error_code(errno, std::generic_category()).message() + ")";
        return false;
    }
    bytes.assign(kLongestSettingsFile + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) {
        why = "cannot be read";
        return false;
    }
    if (bytes.size() > kLongestSettingsFile) {
        why = "is too long to be a settings file";
        return false;
    }
    return true;
}

AccessCodeSetting ParseSettings(const std::filesystem::path& file, const std::string& bytes) {
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0)
        return Refused(file, "starts with a byte-order mark (save it as plain text)");
    std::string code = kDefaultAccessCode;
    std::istringstream lines(bytes);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        std::string where = "line " + std::to_string(number);
        line = Trimmed(line);
        if (line.empty() || line[0] == '#') continue;
        auto equals = line.find('=');
        if (equals == std::string::npos)
            return Refused(file, where + " is not 'key = value'");
        std::string key = Trimmed(line.substr(0, equals));
        if (key != "access_code") return Refused(file, where + ": unknown setting '" + key + "'");
        code = Trimmed(line.substr(equals + 1));
        if (!UsableCode(code)) return Refused(file, where + ": access_code must be 1 to 6 digits");
    }
    return {code, ""};
}

bool Exists(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(file, error));
}

AccessCodeSetting LoadFrom(const std::filesystem::path& file) {
    std::string bytes, why;
    if (!ReadSettingsFile(file, bytes, why)) return Refused(file, why);
    return ParseSettings(file, bytes);
}

}  // namespace

AccessCodeSetting LoadAccessCode(const std::filesystem::path& operatorFile,
                                 const std::filesystem::path& saveFolder) {
    if (!operatorFile.empty() && Exists(operatorFile)) return LoadFrom(operatorFile);
    std::filesystem::path playerFile = saveFolder / kSettingsFileName;
    if (!saveFolder.empty() && Exists(playerFile)) return LoadFrom(playerFile);
    return {kDefaultAccessCode, ""};
}

}  // namespace quibo
