// The engine's one door to the outside world: clock, random source, message
// boxes and the end of the program. The game supplies a Qt implementation;
// replay and tests supply a scripted one. Files are the real disk in both,
// under the save folder the machine is given.
#pragma once

#include <string_view>

#include "core/lettered_message.h"

namespace quibo {

enum class MessageButtons { Ok, YesNo };

inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;

class Platform {
public:
    virtual ~Platform() = default;

    // Seconds since midnight, 0 <= t < 86400.
    virtual double SecondsSinceMidnight() = 0;
    // Called before every deal and draw: new seed material (the clocks and,
    // in the game, the system's entropy) mixed into the random source.
    virtual void ReseedFromTimeOfDay() = 0;
    // A uniform fraction, 0 <= r < 1, with at least 24 random bits.
    virtual double NextFraction() = 0;
    // Modal; answers kAnswerOk, or kAnswerYes / kAnswerNo.
    virtual int ShowMessage(std::string_view text, std::string_view title,
                            MessageButtons buttons) = 0;
    // The same, for a message the window letters in the player's language;
    // elsewhere it is shown in English.
    virtual int ShowLettered(const LetteredMessage& message, std::string_view title,
                             MessageButtons buttons) {
        return ShowMessage(EnglishText(message), title, buttons);
    }
    // Ends the program at once; the engine handles no further key or tick.
    virtual void EndProgram() = 0;
};

}  // namespace quibo
