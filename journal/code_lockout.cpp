/*
 * Counts wrong access codes in a row and, once the count reaches the threshold, sets a deadline
 * before which codes are refused. The wait doubles with each further wrong code, up to the cap.
 * Both values live in a single row of the code_lockout table.
 */
#include "journal/code_lockout.h"

#include <algorithm>

namespace quibo {

CodeLockout AfterWrongCode(CodeLockout lockout, JournalTime now) {
    lockout.wrongInARow += 1;
    // With the third wrong code, beyond is 0 and the wait is 30 seconds. The fourth gives 60
    // seconds and the fifth 120 seconds.
    const std::int64_t beyond = lockout.wrongInARow - kWrongCodesBeforeLockout;
    if (beyond < 0) return lockout;
    // Doubling stops where it passes the longest: no shift runs past 62 bits.
    JournalTime wait = kFirstLockout;
    for (std::int64_t i = 0; i < beyond && wait < kLongestLockout; ++i)
        wait *= 2;
    lockout.lockedUntil = now + std::min(wait, kLongestLockout);
    return lockout;
}

JournalTime LockedFor(const CodeLockout& lockout, JournalTime now) {
    // A deadline already past gives 0.
    return std::clamp<JournalTime>(lockout.lockedUntil - now, 0, kLongestLockout);
}

CodeLockout ReadCodeLockout(Database& db) {
    Statement read(db, "SELECT wrong_in_a_row, locked_until FROM code_lockout WHERE id = 1");
    // With no row yet, the count is zero and nothing is locked.
    if (!read.Step()) return {};
    return {read.Integer(0), read.Integer(1)};
}

void WriteCodeLockout(Database& db, const CodeLockout& lockout) {
    Statement write(db,
                    "INSERT INTO code_lockout (id, wrong_in_a_row, locked_until) VALUES (1, ?1, "
                    "?2) ON CONFLICT (id) DO UPDATE SET wrong_in_a_row = ?1, locked_until = ?2");
    write.Bind(1, lockout.wrongInARow).Bind(2, lockout.lockedUntil).Run();
}

}  // namespace quibo
