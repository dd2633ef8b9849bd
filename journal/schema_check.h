// Whether a journal's tables are the ones its migrations made. A file with
// Quibo's header and version but a table or a column missing fails at its
// first use, every start, so it counts as damaged. What is expected comes
// from running the migrations themselves on a database in memory, never from
// a second list of the tables.
#pragma once

#include <cstdint>

#include "journal/sqlite_db.h"

namespace quibo {

// True when every table that the migrations up to `version` create is in
// `db` with the same column names in the same order. Tables and indexes the
// migrations do not make are let be: the journal never reads them, and
// setting aside a history that works over an index of someone's own would
// lose more than it mends.
bool HasTablesOfVersion(Database& db, std::int64_t version);

}  // namespace quibo
