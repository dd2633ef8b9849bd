#include "storage/save_file.h"

#include <system_error>

namespace quibo {

std::filesystem::path SaveFilePath(const Machine& m) {
    return m.saveFolder / "time.dll";
}

std::optional<std::uintmax_t> SaveFileLength(const Machine& m) {
    std::error_code error;
    std::uintmax_t length = std::filesystem::file_size(SaveFilePath(m), error);
    if (error) return std::nullopt;
    return length;
}

void DeleteSaveFile(const Machine& m) {
    std::error_code ignored;
    std::filesystem::remove(SaveFilePath(m), ignored);
}

}  // namespace quibo
