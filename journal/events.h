// Reading the event log back, newest first, for the events page and
// quibo-cli events.
#pragma once

#include <cstdint>
#include <vector>

#include "journal/records.h"
#include "journal/sqlite_db.h"

namespace quibo {

std::vector<EventRecord> ReadRecentEvents(Database& db, std::int64_t count);

}  // namespace quibo
