#include "sequencer/slide_in.h"

namespace quibo {

void StampSlideStart(Machine& m) {
    m.state.slideStartTime = static_cast<Seconds>(m.platform->SecondsSinceMidnight());
}

// The frames and the calibration arrive with the timed hand.
void SlideInFrame(Machine&) {}

}  // namespace quibo
