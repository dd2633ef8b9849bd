// The running machine: the state record, the screen model and the platform,
// passed to every procedure of the key handler, the tick and the start-up.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/lettered_message.h"
#include "core/platform.h"
#include "screen/screen_model.h"

namespace quibo {

// What the machine did that the operator's event log keeps and its state
// does not show: the dialog opened, a code refused, a save that failed.
// Whoever follows the machine's steps takes them and clears the list.
enum class NoticeKind { DialogOpened, WrongCode, SaveNotWritten, SaveNotDeleted };
struct MachineNotice {
    NoticeKind kind;
    std::string detail;  // why a save failed; empty otherwise
    bool operator==(const MachineNotice&) const = default;
};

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
    bool handCode = true;  // the sum of the cards on the table opens the dialog too
    std::optional<LetteredMessage> accessCodeProblem;
    // The three above were read before the start, while the program could
    // read the operator's file: the start-up keeps them.
    bool operatorSettingsRead = false;
    // Set once the program has been told to end: no key or tick is handled after it.
    bool ended = false;
    std::vector<MachineNotice> notices;
};

// Ends the program through the platform and stops the engine.
void EndProgram(Machine& m);

// Plain decimal text of a number: no leading blank, no grouping.
std::string NumberText(long long value);

}  // namespace quibo
