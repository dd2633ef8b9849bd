// The save file beside the program (or in the folder given with --save-dir):
// its path, length, raw lines, and writing it without ever losing the last
// good save.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/machine.h"

namespace quibo {

std::filesystem::path SaveFilePath(const Machine& m);
// Its length in bytes; none when it is missing, not a regular file, or
// cannot be measured.
std::optional<std::uintmax_t> SaveFileLength(const Machine& m);
// A missing file is no error: there is nothing to delete.
void DeleteSaveFile(const Machine& m);

// Lines end at CR LF, CR or LF; a final line end adds no empty line.
std::optional<std::vector<std::string>> ReadSaveFileLines(const Machine& m);

// Writes the lines, each ended by CR LF, to a temporary file in the same
// folder, flushes it to disk and renames it over the save file. On failure
// the previous save is untouched and the system's reason is returned.
std::optional<std::string> WriteSaveFileLines(const Machine& m,
                                              const std::vector<std::string>& lines);

}  // namespace quibo
