/*
 * Turns a reading command's result into exit code 2 when its input stream hit a read error, and
 * names a folder as the cause when it is one.
 */
#include "tools/command.h"

#include <iostream>
#include <system_error>

namespace quibo {

int ExitCodeOfReading(int code, const std::istream& in, const std::string& name,
                      const std::filesystem::path& path) {
    // A nonzero code from the command itself is returned unchanged.
    if (code != 0 || !in.bad()) return code;
    std::error_code ignored;
    std::cerr << "cannot read " << name
              << (std::filesystem::is_directory(path, ignored) ? ": it is a folder" : "") << '\n';
    return 2;
}

}  // namespace quibo
