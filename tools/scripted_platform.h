// The platform for replay and tests: a clock that moves only when told, random
// fractions from a queue or from SplitMix64, answers queued for Yes/No boxes,
// and every message box and the end of the program written as JSON lines.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "core/platform.h"

namespace quibo {

struct Machine;

// The script cannot go on (no fraction left, no answer queued).
struct ScriptStop : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The SplitMix64 generator, one 64-bit output per call.
struct SplitMix64 {
    std::uint64_t state;
    std::uint64_t Next();
};

// A lettered message box as it was asked for.
struct LetteredBox {
    LetteredMessage message;
    std::string title;
    MessageButtons buttons;
};

class ScriptedPlatform : public Platform {
public:
    explicit ScriptedPlatform(std::ostream& events) : events_(events) {}

    double clock = 0;
    std::deque<double> fractions;
    std::optional<SplitMix64> rng;
    std::deque<int> answers;
    bool quit = false;
    // The last lettered box shown, to be drawn in a player's lettering.
    std::optional<LetteredBox> lastLettered;

    double SecondsSinceMidnight() override { return clock; }
    void ReseedFromTimeOfDay() override {}
    double NextFraction() override;
    int ShowMessage(std::string_view text, std::string_view title, MessageButtons buttons) override;
    int ShowLettered(const LetteredMessage& message, std::string_view title,
                     MessageButtons buttons) override;
    void EndProgram() override;

private:
    std::ostream& events_;
};

// The window's timer firing `count` times on the scripted clock: before each
// tick the clock moves on by the interval in force, wrapping at midnight.
// Stops once the program has ended.
void RunTicks(Machine& m, ScriptedPlatform& platform, std::uint64_t count);

}  // namespace quibo
