// Journal times for people: local date and time to the second.
#pragma once

#include <string>

#include "journal/records.h"

namespace quibo {

// "2026-12-13 04:05:06" in the local time zone.
std::string TimeText(JournalTime time);

}  // namespace quibo
