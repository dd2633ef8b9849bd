/*
 * Keeps the save file time.dll in the machine's save folder through POSIX calls. Reading takes at
 * most kSaveFileReadLimit bytes and splits them into lines. Writing builds CR LF text and puts it
 * in an exclusively created temporary beside the save. It then fsyncs the temporary, renames it
 * over the save and fsyncs the folder. The OrSay wrappers turn a returned reason into a notice on
 * the machine and a message box. The path, length, read, write and delete functions each first
 * check HasSaveFolder and do nothing without a folder.
 */
#include "storage/save_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

namespace quibo {

namespace {

// Turns an errno value into the system's sentence, for telling the player.
std::string SystemReason(int error) {
    return std::error_code(error, std::generic_category()).message();
}

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write may take fewer bytes than asked, so the loop resumes from `done` until every byte
        // is out.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // An interrupted write is retried. Any other error, or a write of zero bytes, fails the
        // save.
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// "time.dll.<pid>-<n>": unique among programs and among saves of one program.
// O_EXCL refuses any name that exists, a link included, so the save never
// writes through a link planted in the folder.
int CreateTemporary(const std::filesystem::path& target, std::filesystem::path& temporary) {
    // Static, so a later save in the same run goes on from the next number instead of retrying
    // names already used.
    static unsigned attempt = 0;
    for (int tries = 0; tries < 100; ++tries) {
        temporary = target;
        temporary += "." + std::to_string(::getpid()) + "-" + std::to_string(attempt++);
        int fd =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        // Success, or any error but EEXIST, ends the search. A name that exists is passed over for
        // the next number, up to 100 tries, and errno is left for the caller.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The rename is durable only once the folder's entry is on disk. A folder
// that cannot be synced leaves the new save in place, just less durable.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool HasSaveFolder(const Machine& m) {
    return !m.saveFolder.empty();
}

}  // namespace

std::filesystem::path SaveFilePath(const Machine& m) {
    return m.saveFolder / "time.dll";
}

std::optional<std::uintmax_t> SaveFileLength(const Machine& m) {
    std::error_code error;
    // The error_code overloads keep filesystem errors from throwing; a failed check counts as no
    // file.
    if (!HasSaveFolder(m) || !std::filesystem::is_regular_file(SaveFilePath(m), error))
        return std::nullopt;
    std::uintmax_t length = std::filesystem::file_size(SaveFilePath(m), error);
    if (error) return std::nullopt;
    return length;
}

std::optional<std::string> DeleteSaveFile(const Machine& m) {
    if (!HasSaveFolder(m)) return std::nullopt;
    // A file that is already gone counts as deleted.
    if (::unlink(SaveFilePath(m).c_str()) == 0 || errno == ENOENT) return std::nullopt;
    return SystemReason(errno);
}

std::optional<std::vector<std::string>> ReadSaveFileLines(const Machine& m) {
    if (!HasSaveFolder(m)) return std::nullopt;
    std::ifstream file(SaveFilePath(m), std::ios::binary);
    if (!file) return std::nullopt;
    std::string bytes(kSaveFileReadLimit, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A short file sets eof and fail but not bad, so only bad() means a read error; gcount then
    // trims the buffer to what was read.
    if (file.bad()) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        char c = bytes[i];
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        // A CR directly followed by LF is one line end: "a\r\nb" gives two lines, and "a\r\rb"
        // gives three.
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        lines.push_back(std::move(line));
        line.clear();
    }
    // A last line with no ending is still kept.
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

std::optional<std::string> WriteSaveFileLines(const Machine& m,
                                              const std::vector<std::string>& lines) {
    if (!HasSaveFolder(m)) return std::nullopt;  // nothing is kept, by design
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    std::filesystem::path target = SaveFilePath(m);
    std::filesystem::path temporary;
    int fd = CreateTemporary(target, temporary);
    if (fd < 0) return SystemReason(errno);
    // fsync before the rename puts the data on disk before the new name points at it. errno is
    // taken at once because close and rename may change it.
    bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    int error = errno;
    // A close failure counts only when everything before it worked; otherwise the earlier error is
    // kept.
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written && ::rename(temporary.c_str(), target.c_str()) == 0) {
        SyncFolder(m.saveFolder);
        return std::nullopt;
    }
    // When the write had already failed, its errno stands; only a rename failure is read fresh
    // here.
    if (written) error = errno;
    ::unlink(temporary.c_str());
    return SystemReason(error);
}

void WriteSaveFileOrSay(Machine& m, const std::vector<std::string>& lines) {
    if (auto reason = WriteSaveFileLines(m, lines)) {
        // The reason is kept in the machine's notices as well as shown in the box together with
        // the save's path.
        m.notices.push_back({NoticeKind::SaveNotWritten, *reason});
        m.platform->ShowLettered({LETTERED("Message", "The credit could not be saved to %1: %2."),
                                  {SaveFilePath(m).string(), *reason}},
                                 "Quibo", MessageButtons::Ok);
    }
}

void DeleteSaveFileOrSay(Machine& m) {
    if (auto reason = DeleteSaveFile(m)) {
        m.notices.push_back({NoticeKind::SaveNotDeleted, *reason});
        m.platform->ShowLettered({LETTERED("Message", "The save file %1 could not be deleted: %2."),
                                  {SaveFilePath(m).string(), *reason}},
                                 "Quibo", MessageButtons::Ok);
    }
}

}  // namespace quibo
