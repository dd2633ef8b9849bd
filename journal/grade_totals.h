// The totals of the all-time grade: summed by SQL over the judged hands the
// journal keeps, plus those of the hands folded away to keep it bounded.
#pragma once

#include <cstdint>

#include "journal/records.h"
#include "journal/sqlite_db.h"

namespace quibo {

// The totals over the judged hands up to this id.
GradeTotals SumJudgedHands(Database& db, std::int64_t upToId);

// Every judged hand's totals, the folded ones included; none in a journal
// that keeps no judged hands.
GradeTotals ReadGrade(Database& db);

// Adds `totals` to the folded ones, inside the caller's transaction.
void FoldGrade(Database& db, const GradeTotals& totals);

}  // namespace quibo
