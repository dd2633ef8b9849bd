// The save file beside the program (or in the folder given with --save-dir):
// its path, length, raw lines, and writing it without ever losing the last
// good save. A machine with no save folder has no save file: nothing is
// found, read, written or deleted, and no failure is told.
#pragma once

#include <cstddef>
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
// A missing file is no error: there is nothing to delete. On failure the
// system's reason is returned.
std::optional<std::string> DeleteSaveFile(const Machine& m);

// A valid save is under 200 bytes; no more than this is ever read, so that a
// huge file in its place costs neither time nor memory. What lies beyond is
// not looked at.
inline constexpr std::size_t kSaveFileReadLimit = 64 * 1024;

// The lines of the file's first kSaveFileReadLimit bytes. Lines end at CR LF,
// CR or LF; a final line end adds no empty line.
std::optional<std::vector<std::string>> ReadSaveFileLines(const Machine& m);

// Writes the lines, each ended by CR LF, to a new temporary file of a unique
// name in the same folder (created exclusively, never through a link),
// flushes it to disk, renames it over the save file and flushes the folder.
// On failure the previous save is untouched and the system's reason is
// returned.
std::optional<std::string> WriteSaveFileLines(const Machine& m,
                                              const std::vector<std::string>& lines);

// The two above, telling the player in a box when they fail: a save that
// was not written, or not deleted, would otherwise come back next time.
void WriteSaveFileOrSay(Machine& m, const std::vector<std::string>& lines);
void DeleteSaveFileOrSay(Machine& m);

}  // namespace quibo
