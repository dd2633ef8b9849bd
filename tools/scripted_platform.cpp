/*
 * Carries out the scripted platform's calls. Random fractions come from the queue first and only
 * then from SplitMix64. Yes/No boxes take their answers in queue order. Each box and the program's
 * end go to the event stream as one JSON line. RunTicks drives the machine's timer by moving the
 * clock on before each tick.
 */
#include "tools/scripted_platform.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "core/machine.h"
#include "sequencer/tick.h"
#include "tools/dump.h"

namespace quibo {

std::uint64_t SplitMix64::Next() {
    state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double ScriptedPlatform::NextFraction() {
    if (!fractions.empty()) {
        double r = fractions.front();
        fractions.pop_front();
        return r;
    }
    // Throwing ScriptStop ends the replay when the script runs dry instead of making up a value.
    if (!rng) throw ScriptStop("a random draw with no fraction queued and no rng");
    // The top 24 bits over 2^24 give a fraction in [0, 1): all ones gives 16777215/16777216, never
    // 1.
    return static_cast<double>(rng->Next() >> 40) / 16777216.0;
}

int ScriptedPlatform::ShowLettered(const LetteredMessage& message, std::string_view title,
                                   MessageButtons buttons) {
    // Set before ShowMessage, so the lettered box is kept even when ShowMessage throws for want of
    // an answer.
    lastLettered = LetteredBox{message, std::string(title), buttons};
    return ShowMessage(EnglishText(message), title, buttons);
}

int ScriptedPlatform::ShowMessage(std::string_view text, std::string_view title,
                                  MessageButtons buttons) {
    // Ok boxes take nothing from the queue and always answer kAnswerOk.
    int answer = kAnswerOk;
    if (buttons == MessageButtons::YesNo) {
        if (answers.empty()) throw ScriptStop("a Yes/No message box with no answer queued");
        answer = answers.front();
        answers.pop_front();
    }
    nlohmann::ordered_json message = {{"title", title},
                                      {"text", text},
                                      {"buttons", buttons == MessageButtons::Ok ? "ok" : "yesno"},
                                      {"answer", answer}};
    events_ << JsonLine(nlohmann::ordered_json{{"message", message}});
    return answer;
}

void ScriptedPlatform::EndProgram() {
    quit = true;
    events_ << R"({"quit": true})" << '\n';
}

void RunTicks(Machine& m, ScriptedPlatform& platform, std::uint64_t count) {
    for (std::uint64_t i = 0; i < count && !m.ended; ++i) {
        // With an interval of 50, the clock moves 0.05 s, so 86399.98 wraps to about 0.03.
        platform.clock = std::fmod(platform.clock + m.screen.interval / 1000.0, 86400.0);
        OnTick(m);
    }
}

}  // namespace quibo
