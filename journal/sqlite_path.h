// How a database's path is given to SQLite. Its unix layer holds a path in
// 512 bytes, and copies the path of a write-ahead log into a buffer of that
// size without checking, while a save folder's path may run to the system's
// 4096 bytes. So every Quibo database is opened through a VFS of ours over
// the default one, which takes an absolute name as it is; a path too long for
// SQLite is named through a descriptor of its folder (/proc/self/fd/N/...),
// short whatever the folder, and the log and shared memory beside it go the
// same way.
#pragma once

#include <filesystem>
#include <string>

namespace quibo {

// The folder a long path is opened through, closed when dropped: it must
// outlive the database opened through it.
class HeldFolder {
public:
    HeldFolder() = default;
    explicit HeldFolder(int fd) : fd_(fd) {}
    HeldFolder(HeldFolder&& other) noexcept;
    HeldFolder& operator=(HeldFolder&& other) noexcept;
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;
    ~HeldFolder();

private:
    int fd_ = -1;
};

struct SqliteName {
    std::string name;  // for sqlite3_open_v2, with QuiboVfs()
    HeldFolder folder;
};

// Registered with SQLite on first use.
const char* QuiboVfs();

// The file's name for SQLite, absolute. Throws SqlError (SQLITE_CANTOPEN)
// when the folder of a long path cannot be opened.
SqliteName NameForSqlite(const std::filesystem::path& file);

// The same name as a URI (SQLITE_OPEN_URI) that opens the file read-only and
// unchanging: SQLite then takes no lock and makes no side file. The path is
// percent-encoded, so that '%', '?' or '#' in a folder's name stay part of it.
SqliteName UnchangingUriForSqlite(const std::filesystem::path& file);

}  // namespace quibo
