// A started machine on the scripted platform, in a save folder of its own, for
// tests that call the engine directly and for the window tests.
#pragma once

#include <initializer_list>
#include <sstream>

#include "control/key_codes.h"
#include "control/key_handler.h"
#include "storage/start_up.h"
#include "temp_folder.h"
#include "tools/scripted_platform.h"

namespace quibo::testing {

struct TestMachine {
    TempFolder folder;
    std::ostringstream events;
    ScriptedPlatform platform{events};
    Machine m;

    explicit TestMachine(std::uint64_t seed = 1) {
        m.platform = &platform;
        platform.rng = SplitMix64{seed};
        m.saveFolder = folder.path;
        RunStartUp(m);
    }

    GameState& s() { return m.state; }
    const Element& element(Elem id) const { return At(m.screen, id); }

    void Press(std::initializer_list<int> keys) {
        for (int key : keys)
            OnKeyDown(m, key);
    }
    // A win of `win` waiting for the player after the pause, with this credit.
    void WinWaiting(int win, int credit = 1000) {
        Press({kKeyLetterA});  // the run's first press is behind us
        m.state.stake = win;
        m.state.credit = credit;
        m.state.sequenceStep = 1;
    }
    // Arms with `arm`, then guesses with `guess` on the double-up card `card`.
    void Gamble(int arm, int guess, int card) {
        Press({arm});
        platform.fractions.push_back((card - 0.5) / 52);
        Press({guess});
    }

    void Tick(int count = 1) { RunTicks(m, platform, count); }

    // The program started again on the same save folder, answering the resume question.
    void Restart(bool resume) {
        m = Machine{};
        m.platform = &platform;
        m.saveFolder = folder.path;
        platform.quit = false;
        platform.answers.push_back(resume ? kAnswerYes : kAnswerNo);
        RunStartUp(m);
        platform.answers.clear();
    }
};

}  // namespace quibo::testing
