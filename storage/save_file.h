// The save file beside the program (or in the folder given with --save-dir).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "core/machine.h"

namespace quibo {

std::filesystem::path SaveFilePath(const Machine& m);
// Its length in bytes; none when it is missing or cannot be measured.
std::optional<std::uintmax_t> SaveFileLength(const Machine& m);
// A missing file is no error: there is nothing to delete.
void DeleteSaveFile(const Machine& m);

}  // namespace quibo
