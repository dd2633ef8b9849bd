// Sliding dealt and drawn cards into their positions, and timing the first
// slide of the run so that later slides keep the same pace on any machine.
#pragma once

#include "core/machine.h"

namespace quibo {

// Section 1: while no slide runs, remember when the last idle tick came.
void StampSlideStart(Machine& m);
// Section 2: one frame of the slide-in.
void SlideInFrame(Machine& m);

// kSlideBaseInterval / duration milliseconds, rounded half to even and held
// within 1..65535; kSlideBaseInterval when the measured duration is 0 or less
// (the clock passed midnight).
int SlideInterval(Seconds duration);

}  // namespace quibo
