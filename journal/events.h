// Reading the event log back, newest first, for the events page and
// quibo-cli events.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "journal/records.h"
#include "journal/sqlite_db.h"

namespace quibo {

std::vector<EventRecord> ReadRecentEvents(Database& db, std::int64_t count);

// The credit an event moved, as the event lists show it: "  1000 -> 1250",
// "  1250", or nothing.
std::string EventCreditText(const EventRecord& event);

}  // namespace quibo
