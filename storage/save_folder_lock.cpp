/*
 * Holds an exclusive flock on the save folder for as long as a SaveFolderLock owns the folder's
 * descriptor. Take opens the folder and tries a non-blocking lock. Destruction closes the
 * descriptor, and moves hand it over, so only one owner ever closes it.
 */
#include "storage/save_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "core/lettered.h"

namespace quibo {

SaveFolderLock::SaveFolderLock(SaveFolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)) {}

SaveFolderLock& SaveFolderLock::operator=(SaveFolderLock&& other) noexcept {
    // Swapping hands this object's old descriptor to `other`, whose destructor closes it.
    std::swap(fd_, other.fd_);
    return *this;
}

SaveFolderLock::~SaveFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

std::optional<SaveFolderLock> SaveFolderLock::Take(const std::filesystem::path& folder,
                                                   LetteredMessage& refusal) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return SaveFolderLock();
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    // Only EWOULDBLOCK, which means another holder, refuses. Any other flock result still returns
    // an owning lock object.
    if (result == 0 || errno != EWOULDBLOCK) return SaveFolderLock(fd);
    ::close(fd);
    refusal = {LETTERED("Message",
                        "Another Quibo is already playing from the save folder %1. Close it "
                        "first: only one game at a time may keep its credit there."),
               {folder.string()}};
    return std::nullopt;
}

}  // namespace quibo
