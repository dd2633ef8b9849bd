// The table's parts in words, in the player's language: "ace of spades,
// held", "joker", "credit 1000", "pay row FULL HOUSE, 10, lit".
#pragma once

#include <QString>

#include "reading/table_reading.h"

namespace quibo {

QString CardName(int card);
QString TablePartName(const TablePart& part);

}  // namespace quibo
