/*
 * Fills in HOME from the password database when the environment leaves it unset or empty, so
 * lookups based on HOME find a real folder.
 */
#include "storage/home_folder.h"

#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace quibo {

std::optional<std::filesystem::path> HomeFromUserDatabase() {
    std::vector<char> buffer(4096);
    passwd entry;
    passwd* found = nullptr;
    int error;
    // The buffer holds the entry's strings: grow it until they fit.
    while ((error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found)) ==
           ERANGE)
        buffer.resize(buffer.size() * 2);
    // Any error, no entry, or an empty pw_dir gives no folder. The path is built from pw_dir while
    // entry and buffer still hold its text.
    if (error != 0 || !found || !found->pw_dir || !*found->pw_dir) return std::nullopt;
    return std::filesystem::path(found->pw_dir);
}

void FillInHomeFolder() {
    const char* home = ::getenv("HOME");
    if (home && *home) return;
    if (std::optional<std::filesystem::path> folder = HomeFromUserDatabase())
        ::setenv("HOME", folder->c_str(), 1);
}

}  // namespace quibo
