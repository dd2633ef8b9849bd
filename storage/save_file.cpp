#include "storage/save_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace quibo {

namespace {

std::string SystemReason(int error) {
    return std::error_code(error, std::generic_category()).message();
}

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::filesystem::path SaveFilePath(const Machine& m) {
    return m.saveFolder / "time.dll";
}

std::optional<std::uintmax_t> SaveFileLength(const Machine& m) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(SaveFilePath(m), error)) return std::nullopt;
    std::uintmax_t length = std::filesystem::file_size(SaveFilePath(m), error);
    if (error) return std::nullopt;
    return length;
}

void DeleteSaveFile(const Machine& m) {
    std::error_code ignored;
    std::filesystem::remove(SaveFilePath(m), ignored);
}

std::optional<std::vector<std::string>> ReadSaveFileLines(const Machine& m) {
    std::ifstream file(SaveFilePath(m), std::ios::binary);
    if (!file) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) return std::nullopt;
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        char c = bytes[i];
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        lines.push_back(std::move(line));
        line.clear();
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

std::optional<std::string> WriteSaveFileLines(const Machine& m,
                                              const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    std::filesystem::path target = SaveFilePath(m);
    std::filesystem::path temporary = target;
    temporary += ".new";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return SystemReason(errno);
    bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written && ::rename(temporary.c_str(), target.c_str()) == 0) return std::nullopt;
    if (written) error = errno;
    ::unlink(temporary.c_str());
    return SystemReason(error);
}

}  // namespace quibo
