// The running machine: the state record, the screen model and the platform,
// passed to every procedure of the key handler, the tick and the start-up.
#pragma once

#include <filesystem>
#include <string>

#include "core/game_state.h"
#include "core/platform.h"
#include "screen/screen_model.h"

namespace quibo {

struct Machine {
    GameState state;
    Screen screen = CreateScreen();
    Platform* platform = nullptr;
    // Empty: the machine has no save folder (the simulator's machines); it
    // resumes nothing and reads, writes or deletes no file, least of all in
    // the folder it happens to run in.
    std::filesystem::path saveFolder;
    // The operator's settings file read before the one in the save folder
    // (none when empty), the access code they give (empty: disabled) and,
    // when they were refused, why.
    std::filesystem::path operatorSettingsFile;
    std::string accessCode;
    std::string accessCodeProblem;
    // Set once the program has been told to end: no key or tick is handled after it.
    bool ended = false;
};

// Ends the program through the platform and stops the engine.
void EndProgram(Machine& m);

// Plain decimal text of a number: no leading blank, no grouping.
std::string NumberText(long long value);

}  // namespace quibo
