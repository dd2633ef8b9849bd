// What a reading key asks for, out of the table's parts: one card of the
// hand, the whole hand, or the money (the credit, then the stake or the win
// waiting), each as it stands, shown or not.
#pragma once

#include <cstdint>
#include <vector>

#include "reading/table_reading.h"

namespace quibo {

enum class Asking : std::uint8_t { Card, Hand, Money };

// `position` 1..5 names the card for Asking::Card.
std::vector<TablePart> AskedParts(const std::vector<TablePart>& table, Asking asking,
                                  int position = 0);

}  // namespace quibo
