// One game per save folder: the folder is locked from before the start-up
// until the program ends, so that two programs never write or delete the same
// save. The lock is the system's (flock on the folder itself): it goes with
// the process, however it ends, and needs no file that could be left behind.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/lettered_message.h"

namespace quibo {

class SaveFolderLock {
public:
    SaveFolderLock() = default;
    SaveFolderLock(SaveFolderLock&& other) noexcept;
    SaveFolderLock& operator=(SaveFolderLock&& other) noexcept;
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;
    ~SaveFolderLock();

    // Locks the folder for this process. A folder that cannot be opened (it
    // does not exist yet, or cannot be read) is no reason to refuse: nothing
    // can be saved there to conflict with. Fails only when another program
    // holds the folder, with a plain sentence for the player in `refusal`.
    static std::optional<SaveFolderLock> Take(const std::filesystem::path& folder,
                                              LetteredMessage& refusal);

private:
    explicit SaveFolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace quibo
