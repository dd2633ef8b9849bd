// Hiding the card pictures that a hand or a double-up left on the table.
#pragma once

#include "core/machine.h"

namespace quibo {

// The picture standing at a hand position: its joker, or its card's face.
void HidePositionPicture(Machine& m, int position);
void HideHandPictures(Machine& m);
// The double-up card and the first six history cards, where set.
void HideDoubleUpCards(Machine& m);

}  // namespace quibo
