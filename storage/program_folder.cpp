/*
 * Finds the running program's folder through the /proc/self/exe link, and falls back to the
 * current folder when the link cannot be read.
 */
#include "storage/program_folder.h"

#include <system_error>

namespace quibo {

std::filesystem::path ProgramFolder() {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::filesystem::current_path();
    return exe.parent_path();
}

}  // namespace quibo
