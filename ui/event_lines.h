// The events page's lines: newest first, each with its time, its kind in the
// player's language, what it says and the credit it moved.
#pragma once

#include <QString>
#include <vector>

#include "journal/records.h"

namespace quibo {

std::vector<QString> EventLines(const std::vector<EventRecord>& events);

}  // namespace quibo
