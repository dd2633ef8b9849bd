// The platform of the desktop game: the wall clock, a generator seeded from
// it, Qt message boxes and the end of the Qt event loop.
#pragma once

#include <random>

#include "core/platform.h"

namespace quibo {

class QtPlatform : public Platform {
public:
    QtPlatform();

    double SecondsSinceMidnight() override;
    // Seeds from the nanosecond clocks and the stream so far, so that two
    // deals in the same second never share a sequence.
    void ReseedFromTimeOfDay() override;
    double NextFraction() override;
    int ShowMessage(std::string_view text, std::string_view title, MessageButtons buttons) override;
    void EndProgram() override;

    // True while a message box is up. Its event loop delivers timer ticks
    // that must not reach the engine, which is waiting for the answer.
    static bool MessageOpen() { return openMessages_ > 0; }

private:
    std::mt19937_64 generator_;
    static inline int openMessages_ = 0;
};

}  // namespace quibo
