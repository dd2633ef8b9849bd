// The save folder against other programs and a hostile folder: links planted
// where the save goes, a second game on the same folder, writes and deletes
// that fail, a huge file in the save's place.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "control/key_codes.h"
#include "file_bytes.h"
#include "replay_script.h"
#include "storage/save_file.h"
#include "storage/save_folder_lock.h"
#include "test_machine.h"

namespace quibo::testing {
namespace {

namespace fs = std::filesystem;

// Sorted, so that comparisons do not depend on the order in which the directory is listed.
std::vector<std::string> FolderEntries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(SaveFolder, ALinkPlantedAtTheOldTemporaryNameIsNeverWrittenThrough) {
    TestMachine t;
    TempFolder elsewhere;
    fs::path victim = elsewhere.path / "victim";
    std::ofstream(victim) << "precious";
    // The link sits at the save path plus ".new" and points at a file in another folder.
    fs::create_symlink(victim, SaveFilePath(t.m).string() + ".new");
    t.Press({kKeyEsc});
    EXPECT_EQ(FileBytes(victim), "precious");
    // symlink_status does not follow links, so this checks that the save itself is a regular file
    // and not a link.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(SaveFilePath(t.m))));
    // 39 bytes, the size of a fresh nine-line save.
    EXPECT_EQ(SaveFileLength(t.m), 39u);
}

TEST(SaveFolder, ASaveLeavesNoTemporaryFileBehind) {
    TestMachine t;
    t.Press({kKeyEsc});
    // Two saves across a restart, and afterwards the folder holds only the save.
    t.Restart(true);
    t.Press({kKeyEsc});
    EXPECT_EQ(FolderEntries(t.folder.path), std::vector<std::string>{"time.dll"});
}

// A file size limit makes the write fail for root too; the signal it raises
// is ignored so that the write reports the error instead.
struct FileSizeLimit {
    // The limits in force before, restored by the destructor.
    rlimit saved{};
    void (*savedHandler)(int);
    explicit FileSizeLimit(rlim_t bytes) {
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
        // process.
        savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limit = saved;
        // Only the soft limit is lowered, and the hard limit is kept, so restoring needs no
        // privilege.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, savedHandler);
    }
};

TEST(SaveFolder, AFailedWriteKeepsThePreviousSaveAndSaysWhy) {
    TestMachine t;
    t.Press({kKeyEsc});
    std::string previous = FileBytes(SaveFilePath(t.m));
    t.Restart(true);
    t.s().credit = 4321;
    {
        // The limit lasts only for this block, so the reads after it run without it.
        FileSizeLimit limit(10);
        t.Press({kKeyEsc});
    }
    EXPECT_TRUE(t.m.ended);
    // The failed save leaves the earlier bytes in place and leaves no temporary file behind.
    EXPECT_EQ(FileBytes(SaveFilePath(t.m)), previous);
    EXPECT_EQ(FolderEntries(t.folder.path), std::vector<std::string>{"time.dll"});
    std::string events = t.events.str();
    EXPECT_NE(events.find("could not be saved to " + SaveFilePath(t.m).string()), std::string::npos)
        << events;
}

// Something in the save's place that cannot be deleted (a folder with a file
// in it stops root too): the player is told, not left to find the old save.
TEST(SaveFolder, AFailedDeleteIsReportedLikeAFailedWrite) {
    // Each case plays one way into a deletion of the save.
    struct Case {
        const char* name;
        void (*play)(TestMachine&);
    };
    const Case cases[] = {
        {"Esc below 30 credit",
         [](TestMachine& t) {
             t.s().credit = 29;
             t.Press({kKeyEsc});
         }},
        {"the money runs out",
         [](TestMachine& t) {
             // Presses key code 65, then sets the credit to 0 so that the tick which follows finds
             // the money gone.
             t.Press({65});
             t.s().credit = 0;
             t.Tick();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestMachine t;
        // A folder with a file inside it occupies the save's path.
        fs::create_directories(SaveFilePath(t.m) / "inside");
        c.play(t);
        EXPECT_TRUE(t.m.ended);
        std::string events = t.events.str();
        EXPECT_NE(
            events.find("The save file " + SaveFilePath(t.m).string() + " could not be deleted"),
            std::string::npos)
            << events;
    }
}

TEST(SaveFolderLock, OneGameAtATimePerFolder) {
    TempFolder folder;
    LetteredMessage refusal;
    auto first = SaveFolderLock::Take(folder.path, refusal);
    ASSERT_TRUE(first);
    // A second take on the same folder, while the first lock is held, fails and fills the refusal.
    auto second = SaveFolderLock::Take(folder.path, refusal);
    EXPECT_FALSE(second);
    EXPECT_NE(EnglishText(refusal).find(folder.path.string()), std::string::npos)
        << EnglishText(refusal);
    // Resetting the pointer releases the lock, so the next take succeeds.
    first.reset();
    EXPECT_TRUE(SaveFolderLock::Take(folder.path, refusal)) << "released with its holder";
    EXPECT_TRUE(SaveFolderLock::Take(folder.path / "missing", refusal))
        << "a folder that is not there holds no save to protect";
}

TEST(SaveFolderLock, AReplayOnAFolderInUseStopsWithoutTouchingIt) {
    TempFolder folder;
    std::ofstream(folder.path / "time.dll") << "another game's save, thirty bytes or more";
    LetteredMessage refusal;
    // The lock is taken in this process, so the replay finds the folder in use.
    auto held = SaveFolderLock::Take(folder.path, refusal);
    ASSERT_TRUE(held);
    ReplayResult r = RunScript("answer yes\nstart\nkey ESC\n", folder.path);
    EXPECT_EQ(r.code, 3);
    EXPECT_NE(r.errors.find("line 2: Another Quibo is already playing from the save folder"),
              std::string::npos)
        << r.errors;
    EXPECT_TRUE(r.lines.empty()) << "not even the resume question";
    EXPECT_EQ(FileBytes(folder.path / "time.dll"), "another game's save, thirty bytes or more");
}

TEST(StartUp, AHugeFileInTheSavesPlaceIsNotReadWhole) {
    TempFolder folder;
    {
        std::ofstream file(folder.path / "time.dll", std::ios::binary);
        file << "\xC8\xC8\xC8";
    }
    // The file is resized to 16 GiB. It begins with three 0xC8 bytes, and the space added after
    // them reads as zeros.
    fs::resize_file(folder.path / "time.dll", std::uintmax_t{16} << 30);  // sparse: no disk used
    ReplayResult r = RunScript("answer yes\nstart\ndump\n", folder.path);
    ASSERT_EQ(r.code, 0) << r.errors;
    // The start-up treats the file as no save and starts fresh with 1000 credit.
    EXPECT_EQ(r.State()["credit"], 1000) << "not a save: a fresh start";
}

}  // namespace
}  // namespace quibo::testing
