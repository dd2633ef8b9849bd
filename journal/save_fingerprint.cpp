/*
 * Reduces the save file to a text that changes when its bytes or length change, with "none",
 * "other" or "unreadable" for the cases that have no such text. The bytes are hashed 4096 at a
 * time with FNV-1a.
 */
#include "journal/save_fingerprint.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "storage/save_file.h"

namespace quibo {

std::string SaveFingerprint(const Machine& m) {
    if (m.saveFolder.empty()) return "none";
    const std::filesystem::path file = SaveFilePath(m);
    std::error_code error;
    // symlink_status does not follow a link, so a link in place of the save gives "other".
    const auto status = std::filesystem::symlink_status(file, error);
    if (status.type() == std::filesystem::file_type::not_found) return "none";
    if (status.type() != std::filesystem::file_type::regular) return "other";
    std::ifstream in(file, std::ios::binary);
    std::uint64_t hash = 0xcbf29ce484222325u;
    std::uintmax_t length = 0;
    char buffer[4096];
    // The limit is checked once per block, so up to one block past kSaveFileReadLimit may be
    // hashed.
    while (in && length < kSaveFileReadLimit) {
        in.read(buffer, sizeof buffer);
        for (std::streamsize i = 0; i < in.gcount(); ++i)
            hash = (hash ^ static_cast<unsigned char>(buffer[i])) * 0x100000001b3u;
        length += static_cast<std::uintmax_t>(in.gcount());
    }
    // End of file only sets eof and fail; only bad marks a read error.
    if (in.bad()) return "unreadable";
    char text[48];
    // The length comes from file_size rather than from the bytes read, so a file past the limit
    // still differs by its size.
    std::snprintf(text, sizeof text, "%ju:%016llx", std::filesystem::file_size(file, error),
                  static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace quibo
