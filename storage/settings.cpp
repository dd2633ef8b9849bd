#include "storage/settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <system_error>
#include <vector>

namespace quibo {

namespace {

constexpr const char* kDefaultAccessCode = "472906";
// A settings file is a few lines; more than this is not one.
constexpr std::size_t kLongestSettingsFile = 64 * 1024;

std::string Trimmed(std::string_view text) {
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
    return {"", false, file.string() + ": " + why + "; the access code is disabled"};
}

std::string SystemReason(int error) {
    return std::error_code(error, std::generic_category()).message();
}

// The file's bytes, or the reason it cannot be read. Opened without waiting,
// so a pipe or a device in the file's place is refused, not waited on.
std::optional<std::string> ReadSettingsFile(const std::filesystem::path& file, std::string& why) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        why = errno == EISDIR ? "is a folder, not a file"
                              : "cannot be read (" + SystemReason(errno) + ")";
        return std::nullopt;
    }
    struct stat info {};
    std::string bytes;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        why = S_ISDIR(info.st_mode) ? "is a folder, not a file" : "is not a regular file";
        ::close(fd);
        return std::nullopt;
    }
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) why = "cannot be read (" + SystemReason(errno) + ")";
        if (got <= 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
        if (bytes.size() > kLongestSettingsFile) {
            why = "is too long to be a settings file";
            break;
        }
    }
    ::close(fd);
    if (!why.empty()) return std::nullopt;
    return bytes;
}

// Lines ended by "\n", "\r\n" or "\r".
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        const std::size_t next = text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
        text.remove_prefix(next);
    }
    return lines;
}

AccessCodeSetting ParseSettings(const std::filesystem::path& file, const std::string& bytes) {
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0)
        return Refused(file, "starts with a byte-order mark (save it as plain text)");
    AccessCodeSetting setting{"", true, ""};
    int number = 0;
    for (std::string_view text : Lines(bytes)) {
        ++number;
        const std::string where = "line " + std::to_string(number);
        const std::string line = Trimmed(text);
        if (line.empty() || line[0] == '#') continue;
        const auto equals = line.find('=');
        if (equals == std::string::npos) return Refused(file, where + " is not 'key = value'");
        const std::string key = Trimmed(std::string_view(line).substr(0, equals));
        const std::string value = Trimmed(std::string_view(line).substr(equals + 1));
        if (key == "access_code") {
            if (!UsableCode(value))
                return Refused(file, where + ": access_code must be 1 to 6 digits");
            setting.code = value;
        } else if (key == "hand_code") {
            if (value != "on" && value != "off")
                return Refused(file, where + ": hand_code must be on or off");
            setting.handCode = value == "on";
        } else {
            return Refused(file, where + ": unknown setting");
        }
    }
    if (setting.code.empty()) return Refused(file, "sets no access_code");
    return setting;
}

AccessCodeSetting LoadFrom(const std::filesystem::path& file) {
    std::string why;
    const std::optional<std::string> bytes = ReadSettingsFile(file, why);
    if (!bytes) return Refused(file, why);
    return ParseSettings(file, *bytes);
}

}  // namespace

const char* const kOperatorSettingsFile = QUIBO_OPERATOR_SETTINGS_FILE;

bool SettingsFileExists(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(file, error));
}

std::filesystem::path OperatorSettingsFile() {
    if (SettingsFileExists(kOperatorSettingsFile)) return kOperatorSettingsFile;
    // secure_getenv: a program run set-group-id takes no file name from its caller.
    const char* named = secure_getenv(kOperatorSettingsVariable);
    return named && *named ? std::filesystem::path(named)
                           : std::filesystem::path(kOperatorSettingsFile);
}

AccessCodeSetting LoadAccessCode(const std::filesystem::path& operatorFile,
                                 const std::filesystem::path& saveFolder) {
    if (!operatorFile.empty() && SettingsFileExists(operatorFile)) return LoadFrom(operatorFile);
    std::filesystem::path playerFile = saveFolder / kSettingsFileName;
    if (!saveFolder.empty() && SettingsFileExists(playerFile)) return LoadFrom(playerFile);
    return {kDefaultAccessCode, true, ""};
}

}  // namespace quibo
