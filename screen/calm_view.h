// The screen as a player who asked for calm motion sees it: a card stands at
// once in its place instead of opening from a strip, and whatever the machine
// flashes this tick stands still. Only the painting changes; the machine runs
// on the real screen, tick for tick.
#pragma once

#include "screen/screen_model.h"

namespace quibo {

Screen CalmView(const Screen& screen);
// Whether the element shows in the calm view, without making the view.
bool ShownSteadily(const Screen& screen, Elem id);

}  // namespace quibo
