/*
 * Decides the access code and the hand-code switch from settings files. LoadAccessCode picks the
 * operator's file when anything stands at its path, else the player's file in the save folder,
 * else the built-in default. LoadFrom reads the chosen file with ReadSettingsFile and parses it
 * with ParseSettings. Each problem yields an empty code with handCode false and a LetteredMessage
 * naming the file, plus at most a line number or a system reason.
 */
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

#include "core/lettered.h"

namespace quibo {

namespace {

// Used only when neither settings file exists.
constexpr const char* kDefaultAccessCode = "472906";
// A settings file is a few lines; more than this is not one.
constexpr std::size_t kLongestSettingsFile = 64 * 1024;

std::string Trimmed(std::string_view text) {
    auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    auto first = std::find_if_not(text.begin(), text.end(), blank);
    // base() of the reverse iterator points just past the last non-blank. For all-blank text,
    // first lies past last and the result is empty.
    auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    return first < last ? std::string(first, last) : std::string();
}

bool UsableCode(const std::string& code) {
    // Leading zeros are kept as text, so "007" stays a three-character code.
    return !code.empty() && code.size() <= 6 &&
           std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Why the file was refused: `form` names the file as %1 and may name a line
// or the system's reason as %2.
LetteredMessage Refusal(const std::filesystem::path& file, const char* form,
                        std::string detail = {}) {
    std::vector<std::string> values{file.string()};
    // An empty detail adds no %2 value, for forms that name only the file.
    if (!detail.empty()) values.push_back(std::move(detail));
    return {form, std::move(values)};
}

AccessCodeSetting Refused(const std::filesystem::path& file, const char* form,
                          std::string detail = {}) {
    // A refusal disables both codes: the code is empty and the hand code is off.
    return {"", false, Refusal(file, form, std::move(detail))};
}

LetteredMessage Unreadable(const std::filesystem::path& file, int error) {
    return Refusal(file,
                   LETTERED("Message", "%1: cannot be read (%2); the access code is disabled."),
                   std::error_code(error, std::generic_category()).message());
}

LetteredMessage AFolder(const std::filesystem::path& file) {
    return Refusal(
        file, LETTERED("Message", "%1: is a folder, not a file; the access code is disabled."));
}

// The file's bytes, or the reason it cannot be read. Opened without waiting,
// so a pipe or a device in the file's place is refused, not waited on.
std::optional<std::string> ReadSettingsFile(const std::filesystem::path& file,
                                            std::optional<LetteredMessage>& why) {
    // O_NOCTTY keeps a terminal at the path from becoming the process's controlling terminal.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        why = errno == EISDIR ? AFolder(file) : Unreadable(file, errno);
        return std::nullopt;
    }
    struct stat info {};
    std::string bytes;
    // A folder opened read-only gets past open and is caught here by its mode; pipes, devices and
    // sockets get the general refusal.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        why = S_ISDIR(info.st_mode)
                  ? AFolder(file)
                  : Refusal(file, LETTERED("Message",
                                           "%1: is not a regular file; the access "
                                           "code is disabled."));
        ::close(fd);
        return std::nullopt;
    }
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        // An interrupted read is retried. A read error records its reason, and end of file ends
        // the loop, so `why` alone decides the result below.
        if (got < 0) why = Unreadable(file, errno);
        if (got <= 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
        // The check runs after appending, so the file is refused once it passes 64 KiB, having
        // read at most one buffer beyond that.
        if (bytes.size() > kLongestSettingsFile) {
            why = Refusal(file, LETTERED("Message",
                                         "%1: is too long to be a settings file; the "
                                         "access code is disabled."));
            break;
        }
    }
    ::close(fd);
    if (why) return std::nullopt;
    return bytes;
}

// Lines ended by "\n", "\r\n" or "\r".
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        // compare with length 2 at `end` tests for CR LF without reading past the text; a lone CR
        // or LF skips one byte.
        const std::size_t next = text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
        // Looping only while text remains means a final line end adds no empty line: "a\n" gives
        // one line.
        text.remove_prefix(next);
    }
    return lines;
}

AccessCodeSetting ParseSettings(const std::filesystem::path& file, const std::string& bytes) {
    // rfind from position 0 is a prefix test: these three bytes refuse the file only at its very
    // start.
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0)
        return Refused(file, LETTERED("Message",
                                      "%1: starts with a byte-order mark (save it as plain text); "
                                      "the access code is disabled."));
    AccessCodeSetting setting{"", true, std::nullopt};
    // Numbers start at 1 and count blank and comment lines too, so the line told matches the file
    // as an editor shows it.
    int number = 0;
    for (std::string_view text : Lines(bytes)) {
        ++number;
        const std::string where = std::to_string(number);
        const std::string line = Trimmed(text);
        // Only a '#' that starts the trimmed line marks a comment. A later '#' stays in the value,
        // where "12#" then fails UsableCode.
        if (line.empty() || line[0] == '#') continue;
        // The first '=' splits key from value: "a = b = c" has key "a" and value "b = c".
        const auto equals = line.find('=');
        if (equals == std::string::npos)
            return Refused(
                file,
                LETTERED("Message",
                         "%1: line %2 is not 'key = value'; the access code is disabled."),
                where);
        const std::string key = Trimmed(std::string_view(line).substr(0, equals));
        const std::string value = Trimmed(std::string_view(line).substr(equals + 1));
        if (key == "access_code") {
            if (!UsableCode(value))
                return Refused(file,
                               LETTERED("Message",
                                        "%1: line %2: access_code must be 1 to 6 digits; the "
                                        "access code is disabled."),
                               where);
            // A repeated key is allowed; the last one read wins.
            setting.code = value;
        } else if (key == "hand_code") {
            if (value != "on" && value != "off")
                return Refused(file,
                               LETTERED("Message",
                                        "%1: line %2: hand_code must be on or off; the access "
                                        "code is disabled."),
                               where);
            // Values are compared exactly after trimming, so "On" or "yes" is refused.
            setting.handCode = value == "on";
        } else {
            return Refused(
                file,
                LETTERED("Message", "%1: line %2: unknown setting; the access code is disabled."),
                where);
        }
    }
    // A file of only comments and blank lines fails here.
    if (setting.code.empty())
        return Refused(
            file, LETTERED("Message", "%1: sets no access_code; the access code is disabled."));
    return setting;
}

AccessCodeSetting LoadFrom(const std::filesystem::path& file) {
    std::optional<LetteredMessage> why;
    const std::optional<std::string> bytes = ReadSettingsFile(file, why);
    // A read failure disables both codes just as a parse refusal does.
    if (!bytes) return {"", false, std::move(why)};
    return ParseSettings(file, *bytes);
}

}  // namespace

const char* const kOperatorSettingsFile = QUIBO_OPERATOR_SETTINGS_FILE;

bool SettingsFileExists(const std::filesystem::path& file) {
    std::error_code error;
    // symlink_status does not follow a link, so a broken link counts as present. On error, the
    // error_code overload's status reads as absent.
    return std::filesystem::exists(std::filesystem::symlink_status(file, error));
}

std::filesystem::path OperatorSettingsFile() {
    // A file at the fixed path wins over the variable.
    if (SettingsFileExists(kOperatorSettingsFile)) return kOperatorSettingsFile;
    // secure_getenv: a program run set-group-id takes no file name from its caller.
    const char* named = secure_getenv(kOperatorSettingsVariable);
    return named && *named ? std::filesystem::path(named)
                           : std::filesystem::path(kOperatorSettingsFile);
}

AccessCodeSetting LoadAccessCode(const std::filesystem::path& operatorFile,
                                 const std::filesystem::path& saveFolder) {
    // An existing operator file is read even when it is then refused, and its refusal stands; the
    // player's file is never consulted.
    if (!operatorFile.empty() && SettingsFileExists(operatorFile)) return LoadFrom(operatorFile);
    std::filesystem::path playerFile = saveFolder / kSettingsFileName;
    if (!saveFolder.empty() && SettingsFileExists(playerFile)) return LoadFrom(playerFile);
    // No file anywhere: the default code, with the hand code on.
    return {kDefaultAccessCode, true, std::nullopt};
}

}  // namespace quibo
