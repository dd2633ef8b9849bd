#include "storage/settings.h"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace quibo {

namespace {

constexpr const char* kDefaultAccessCode = "472906";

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

}  // namespace

std::string LoadAccessCode(const std::filesystem::path& folder) {
    std::ifstream file(folder / kSettingsFileName);
    std::string code = kDefaultAccessCode;
    for (std::string line; std::getline(file, line);) {
        line = Trimmed(line);
        if (line.empty() || line[0] == '#') continue;
        auto equals = line.find('=');
        if (equals == std::string::npos || Trimmed(line.substr(0, equals)) != "access_code")
            continue;
        code = Trimmed(line.substr(equals + 1));
    }
    return UsableCode(code) ? code : "";
}

}  // namespace quibo
