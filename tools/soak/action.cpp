/*
 * Turns soak actions into lines of a replay script and writes a whole script. The script holds
 * comment lines, the launch's clock and rng seed, a Yes to the resume question when a save file
 * existed, start, one line for each action and a closing dump.
 */
#include "tools/soak/action.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "control/key_codes.h"

namespace quibo::soak {
namespace {

// The shortest plain decimal that reads back as the same double, as `clock` wants it.
std::string ExactDecimal(double value) {
    // Fixed format without a precision gives the shortest digits that read back as the same
    // double. The largest doubles run past 300 digits in fixed form, so 400 characters leave room.
    char text[400];
    auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    if (error != std::errc()) throw std::runtime_error("cannot write the clock");
    return std::string(text, end);
}

// The script's names of the keys the players press; other codes as numbers.
std::string KeyWord(int code) {
    switch (code) {
        case kKeyEnter:
            return "ENTER";
        case kKeySpace:
            return "SPACE";
        case kKeyBackspace:
            return "BACKSPACE";
        case kKeyEsc:
            return "ESC";
        case kKeyF10:
            return "F10";
    }
    // A hold key is written as its position. HoldPositionOfKey returning zero means the code is
    // written as a plain number.
    if (int position = HoldPositionOfKey(code)) return std::to_string(position);
    return std::to_string(code);
}

}  // namespace

std::string ReplayLine(const Action& action) {
    switch (action.kind) {
        case ActionKind::Key:
            return "key " + KeyWord(action.code);
        case ActionKind::Tick:
            return "tick " + std::to_string(action.code);
        case ActionKind::Clock:
            return "clock " + ExactDecimal(action.seconds);
        case ActionKind::DialogKey:
            return "dialog-key " + std::to_string(action.code);
        case ActionKind::DialogOk:
            return "dialog-ok";
        case ActionKind::DialogCancel:
            return "dialog-cancel";
        case ActionKind::Crash:
            // A crash takes three lines, so a replay kills the program, answers Yes to resuming
            // and starts again.
            return "crash\nanswer yes\nstart";
    }
    throw std::logic_error("an action of no kind");
}

bool HoldsACrash(const std::vector<Action>& actions) {
    return std::any_of(actions.begin(), actions.end(),
                       [](const Action& a) { return a.kind == ActionKind::Crash; });
}

std::string ReplayScript(const Launch& launch, const std::vector<Action>& actions,
                         const std::vector<std::string>& comment) {
    std::string script;
    for (const std::string& line : comment)
        script += "# " + line + "\n";
    // The launch clock goes through ReplayLine so that it is written as the same exact decimal as
    // later clock actions.
    script += ReplayLine({ActionKind::Clock, 0, launch.clock}) + "\n";
    script += "rng " + std::to_string(launch.rngState) + "\n";
    if (launch.saveFile) script += "answer yes\n";
    script += "start\n";
    for (const Action& action : actions)
        script += ReplayLine(action) + "\n";
    return script + "dump\n";
}

}  // namespace quibo::soak
