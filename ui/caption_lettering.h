// The words the machine writes on its own screen that the window letters in
// the player's language: the pay table's hand names, the HOLD labels over
// the cards and the quit hint. Figures and every other caption are shown as
// the machine wrote them; the machine's state and dumps never see a
// translation.
#pragma once

#include <QString>

#include "screen/screen_model.h"

namespace quibo {

QString LetteredCaption(Elem id, const Element& e);

// A pay row's hand name as the pay table letters it, for other places that
// name the row (the screen reader's reading of it).
QString LetteredRowName(int row);

}  // namespace quibo
