// The platform of the desktop game: the wall clock, the machine's random
// source re-seeded from the clocks and the system's entropy, Qt message boxes
// and the end of the Qt event loop.
#pragma once

#include <QString>

#include "core/platform.h"
#include "random/random_source.h"

namespace quibo {

class QtPlatform : public Platform {
public:
    QtPlatform();

    double SecondsSinceMidnight() override;
    void ReseedFromTimeOfDay() override { random_.Reseed(ReadSeedReadings()); }
    double NextFraction() override { return random_.NextFraction(); }
    int ShowMessage(std::string_view text, std::string_view title, MessageButtons buttons) override;
    int ShowLettered(const LetteredMessage& message, std::string_view title,
                     MessageButtons buttons) override;
    void EndProgram() override;

    // True while a message box is up. Its event loop delivers timer ticks
    // that must not reach the engine, which is waiting for the answer.
    static bool MessageOpen() { return openMessages_ > 0; }

private:
    int ShowText(const QString& text, const QString& title, MessageButtons buttons);

    RandomSource random_;
    static inline int openMessages_ = 0;
};

}  // namespace quibo
