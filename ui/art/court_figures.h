// The jack's, queen's and king's framed double-headed busts.
#pragma once

#include <QPainter>

#include "ui/art/card_parts.h"

namespace quibo::art {

// In card coordinates; `rank` 11 jack, 12 queen, 13 king.
void DrawCourtFigures(QPainter& painter, int rank, Suit suit);

}  // namespace quibo::art
