// The soak's machine: one program after another on one save folder, as a
// player starts them, with every input checked against the properties.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/machine.h"
#include "journal/journal.h"
#include "tools/scripted_platform.h"
#include "tools/soak/action.h"
#include "tools/soak/state_properties.h"

namespace quibo::soak {

struct Violation {
    std::string property;
    std::string detail;
};

inline constexpr const char* kDeadEnd = "no dead end";
inline constexpr const char* kResume = "resume";
inline constexpr const char* kCrashRecovery = "crash recovery";

class Checker {
public:
    // The save folder is `folder`/save; what the dead-end trials save goes to
    // `folder`/trial.
    // With `journal`, each program keeps a journal in the save folder.
    Checker(const std::filesystem::path& folder, std::vector<StateProperty> properties,
            bool journal = false);

    // What a start now begins from: the save file, the clock and the random source.
    Launch NextLaunch() const;
    // The program started from `launch`, answering Yes to the resume
    // question; after an Esc the money must have come back.
    std::optional<Violation> Start(const Launch& launch);
    // Runs the input and checks after it, or after each tick of a burst; a
    // burst that fails is cut at the failing tick. A crash needs a journal.
    std::optional<Violation> Run(Action& action);
    std::optional<Violation> CheckNoDeadEnd() const;

    bool Ended() const { return machine_.ended; }
    bool QuitWithEsc() const { return beforeEsc_.has_value(); }
    bool DialogOpen() const;
    std::uint64_t Hands() const { return hands_; }

private:
    void StartProgram();
    // As a kill: the journal and the machine dropped with nothing saved or
    // recorded; the next program starts on the folder as they left it.
    std::optional<Violation> CrashAndStart();
    // Every input is one step; a journaled program's journal follows it.
    void RunStep(StepKind kind, int key, const std::function<void()>& step);
    std::optional<Violation> AfterKey(int key);
    std::optional<Violation> AfterTick();
    std::optional<Violation> AfterDialogInput(bool wasOpen);
    std::optional<Violation> CheckState() const;

    std::filesystem::path saveFolder_;
    std::filesystem::path trialFolder_;
    std::vector<StateProperty> properties_;
    std::ostream events_{nullptr};  // the message boxes are not kept
    ScriptedPlatform platform_{events_};
    Machine machine_;
    bool journaled_;
    std::optional<Journal> journal_;
    GameState before_;
    std::optional<GameState> beforeEsc_;
    std::uint64_t hands_ = 0;
};

}  // namespace quibo::soak
