#include "journal/sqlite_path.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <utility>

#include "journal/sqlite_db.h"

namespace quibo {

namespace {

// The longest suffix SQLite adds to a database's name ("-journal").
constexpr std::size_t kLongestSuffix = 8;

sqlite3_vfs* DefaultVfs() {
    static sqlite3_vfs* const base = sqlite3_vfs_find(nullptr);
    return base;
}

// An absolute name is taken as it is: resolving /proc/self/fd/N would give
// back the long path. A link in the file's own place is still reported, so
// that SQLITE_OPEN_NOFOLLOW refuses a database that points elsewhere.
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    if (name[0] != '/') return DefaultVfs()->xFullPathname(DefaultVfs(), name, size, out);
    const std::size_t length = std::strlen(name);
    if (length >= static_cast<std::size_t>(size)) return SQLITE_CANTOPEN;
    std::memcpy(out, name, length + 1);
    struct stat status;
    return ::lstat(name, &status) == 0 && S_ISLNK(status.st_mode) ? SQLITE_OK_SYMLINK : SQLITE_OK;
}

// The default layer's open reads its own settings from the VFS it is handed;
// its other methods do not look at it.
int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    return DefaultVfs()->xOpen(DefaultVfs(), name, file, flags, outFlags);
}

// RFC 3986's unreserved characters and '/' stand for themselves.
std::string PercentEncoded(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (unsigned char ch : path) {
        if (std::isalnum(ch) || std::strchr("-._~/", ch)) {
            encoded += static_cast<char>(ch);
        } else {
            encoded += '%';
            encoded += kHex[ch >> 4];
            encoded += kHex[ch & 15];
        }
    }
    return encoded;
}

}  // namespace

HeldFolder::HeldFolder(HeldFolder&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

HeldFolder& HeldFolder::operator=(HeldFolder&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

HeldFolder::~HeldFolder() {
    if (fd_ >= 0) ::close(fd_);
}

const char* QuiboVfs() {
    static const char* const name = [] {
        static sqlite3_vfs vfs = *DefaultVfs();
        vfs.pNext = nullptr;
        vfs.zName = "quibo";
        vfs.xOpen = Open;
        vfs.xFullPathname = FullPathname;
        sqlite3_vfs_register(&vfs, 0);
        return vfs.zName;
    }();
    return name;
}

SqliteName NameForSqlite(const std::filesystem::path& file) {
    const std::filesystem::path absolute = std::filesystem::absolute(file);
    if (absolute.native().size() + kLongestSuffix <=
        static_cast<std::size_t>(DefaultVfs()->mxPathname))
        return {absolute.native(), {}};
    const std::filesystem::path folder = absolute.parent_path();
    const int fd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        throw SqlError(SQLITE_CANTOPEN,
                       "cannot open " + folder.string() + ": " + std::strerror(errno));
    return {"/proc/self/fd/" + std::to_string(fd) + "/" + absolute.filename().native(),
            HeldFolder(fd)};
}

SqliteName UnchangingUriForSqlite(const std::filesystem::path& file) {
    SqliteName named = NameForSqlite(file);
    // An empty authority, so that a path starting with "//" stays a path.
    named.name = "file://" + PercentEncoded(named.name) + "?immutable=1";
    return named;
}

}  // namespace quibo
