// Sliding dealt and drawn cards into their positions, and timing the first slide.
#pragma once

#include "core/machine.h"

namespace quibo {

// Section 1: while no slide runs, remember when the last idle tick came.
void StampSlideStart(Machine& m);
// Section 2: one frame of the slide-in.
void SlideInFrame(Machine& m);

}  // namespace quibo
