// The access code's lockout: its waits, and its count kept in the journal
// across restarts until a right code clears it.
#include <gtest/gtest.h>

#include <vector>

#include "journal/code_lockout.h"
#include "journal/events.h"
#include "journal/journal_file.h"
#include "replay_script.h"

namespace quibo::testing {
namespace {

TEST(CodeLockout, WaitsDoubleFromTheThirdWrongCodeUpToAnHour) {
    struct Case {
        int wrongCodes;
        JournalTime wait;
    };
    // Worked: no wait for the first two, 30'000 at the third, doubling each time after, so the
    // ninth is 30'000 × 2^6 = 1'920'000; the tenth would be 3'840'000 and is capped at 3'600'000.
    const Case cases[] = {{1, 0},          {2, 0},          {3, 30'000},
                          {4, 60'000},     {5, 120'000},    {9, 1'920'000},
                          {10, 3'600'000}, {11, 3'600'000}, {200, 3'600'000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wrongCodes);
        CodeLockout lockout;
        // Each wrong code comes 1000 later than the last, and the wait is read at the last one; at
        // now plus the wait it must be zero.
        JournalTime now = 5'000'000;
        for (int i = 0; i < c.wrongCodes; ++i)
            lockout = AfterWrongCode(lockout, now += 1000);
        EXPECT_EQ(LockedFor(lockout, now), c.wait);
        EXPECT_EQ(LockedFor(lockout, now + c.wait), 0);
    }
}

TEST(CodeLockout, AClockSetBackNeverMakesTheWaitLonger) {
    // Asked a day before the lock began, the wait is capped at kLongestLockout instead of growing
    // by that day.
    const CodeLockout lockout = AfterWrongCode({2, 0}, 10'000'000);
    EXPECT_EQ(LockedFor(lockout, 10'000'000 - 86'400'000), kLongestLockout);
}

// Opens the journal in the folder just long enough to read the lockout it keeps.
CodeLockout KeptIn(const std::filesystem::path& folder) {
    Database db(JournalPath(folder));
    return ReadCodeLockout(db);
}

// Opens the code dialog with F10, enters three codes, each confirmed, then cancels and leaves.
constexpr const char* kThreeWrongCodes =
    "start\nkey F10\ndialog-type 1\ndialog-ok\ndialog-type 2\ndialog-ok\ndialog-type 3\n"
    "dialog-ok\ndialog-cancel\nkey ESC\n";

TEST(CodeLockout, TheJournalKeepsItAcrossRestartsUntilARightCode) {
    TempFolder folder;
    ASSERT_EQ(RunScript(kThreeWrongCodes, folder.path, true).code, 0);
    const CodeLockout kept = KeptIn(folder.path);
    EXPECT_EQ(kept.wrongInARow, 3);
    Database db(JournalPath(folder.path));
    const EventRecord third = ReadRecentEvents(db, 2).back();  // the newest is the run's end
    ASSERT_EQ(third.kind, "wrong access code");
    // The lock runs kFirstLockout from the time of the third wrong code as journalled.
    EXPECT_EQ(kept.lockedUntil - third.time, kFirstLockout);

    ASSERT_EQ(RunScript("answer yes\nstart\nkey ESC\n", folder.path, true).code, 0);
    EXPECT_EQ(KeptIn(folder.path), kept) << "a restart lifts nothing";

    ASSERT_EQ(RunScript("answer yes\nstart\nkey F10\ndialog-type 472906\ndialog-ok\ndialog-cancel\n"
                        "key ESC\n",
                        folder.path, true)
                  .code,
              0);
    // A right code resets the kept lockout to its default, not merely shortening it.
    EXPECT_EQ(KeptIn(folder.path), CodeLockout{});
}

}  // namespace
}  // namespace quibo::testing
