#include "sequencer/slide_in.h"

#include <algorithm>
#include <cmath>

#include "core/sequence_steps.h"
#include "sequencer/timer_intervals.h"

namespace quibo {

namespace {

constexpr HalfStep kStepGrowth = 3.5;
constexpr HalfStep kFullStep = 21;  // six ticks of 3.5: the card's full width of 2100

Seconds Clock(Machine& m) {
    return static_cast<Seconds>(m.platform->SecondsSinceMidnight());
}

// The clock and the start are single precision; their difference is taken in
// double and rounded back, as the calibration always has been.
void MeasureElapsed(Machine& m) {
    GameState& s = m.state;
    if (!(s.slideCalibrated == 0 && s.slidePosition <= 5)) return;
    s.slideElapsed =
        static_cast<Seconds>(static_cast<double>(Clock(m)) - static_cast<double>(s.slideStartTime));
}

// Steps over the held positions from the current one on; every slide tick
// asks, so it looks only at the positions it passes.
void SkipHeldPositions(GameState& s) {
    while (s.slidePosition >= 1 && s.slidePosition <= 5 && HoldFlag(s, s.slidePosition) == 1)
        s.slidePosition += 1;
}

// Opens the face from a thin strip about the centre of its position.
void AnimatePosition(Machine& m) {
    GameState& s = m.state;
    int p = s.slidePosition;
    if (!(p >= 1 && p <= 5 && HoldFlag(s, p) == 0)) return;
    s.layoutX = HandColumnCentre(p);
    int card = Card(s, p);
    Elem picture = card > 0 ? CardElem(card) : JokerElem(p);
    int width = static_cast<int>(100 * s.slideStep);
    SetVisible(m.screen, picture, true);
    SetLeft(m.screen, picture, s.layoutX - width / 2);
    SetWidth(m.screen, picture, width);
}

void EndSlideIn(GameState& s) {
    s.slideDuration = s.slideElapsed;
    s.slideCalibrated = 1;
    s.slideActive = 0;
    s.slidePosition = 1;
    s.sequenceStep = kStepIdle;
    s.evaluatePending = 1;
}

}  // namespace

int SlideInterval(Seconds duration) {
    if (!(duration > 0)) return kSlideBaseInterval;
    // rint rounds as nearbyint does, half to even, and is inlined: every
    // slide tick sets the interval.
    double interval = std::rint(kSlideBaseInterval / static_cast<double>(duration));
    return static_cast<int>(std::clamp(interval, 1.0, 65535.0));
}

void StampSlideStart(Machine& m) {
    m.state.slideStartTime = Clock(m);
}

void SlideInFrame(Machine& m) {
    GameState& s = m.state;
    SetInterval(m.screen, SlideInterval(s.slideDuration));
    s.sequenceStep = kStepSlide;
    s.slideStep += kStepGrowth;
    MeasureElapsed(m);
    SkipHeldPositions(s);
    AnimatePosition(m);
    // Only a completed card resets the step: a slide that ends by skipping
    // held last positions leaves it part-way for the next slide.
    if (s.slideStep == kFullStep) {
        s.slidePosition += 1;
        s.slideStep = 0;
    }
    if (s.slidePosition > 5) EndSlideIn(s);
}

}  // namespace quibo
