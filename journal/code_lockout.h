// The access code's lockout: after three wrong codes in a row the window
// refuses codes for 30 seconds, twice as long after each further wrong code,
// at most an hour. The count and the end of the refusal are kept in the
// journal, so a restart does not lift them; a right code clears both. The
// machine's own dialog rules know nothing of it: the window asks before it
// hands a code over.
#pragma once

#include <cstdint>

#include "journal/records.h"
#include "journal/sqlite_db.h"

namespace quibo {

inline constexpr std::int64_t kWrongCodesBeforeLockout = 3;
inline constexpr JournalTime kFirstLockout = 30'000;  // milliseconds
inline constexpr JournalTime kLongestLockout = 3'600'000;

struct CodeLockout {
    std::int64_t wrongInARow = 0;
    JournalTime lockedUntil = 0;  // 0: codes are taken
    bool operator==(const CodeLockout&) const = default;
};

CodeLockout AfterWrongCode(CodeLockout lockout, JournalTime now);

// How long codes are still refused; 0 when they are taken. A clock set back
// never makes the wait longer than the longest lockout.
JournalTime LockedFor(const CodeLockout& lockout, JournalTime now);

CodeLockout ReadCodeLockout(Database& db);
void WriteCodeLockout(Database& db, const CodeLockout& lockout);

}  // namespace quibo
