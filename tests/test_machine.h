// A started machine on the scripted platform, for tests that call the engine directly.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <sstream>

#include "control/key_handler.h"
#include "sequencer/tick.h"
#include "storage/start_up.h"
#include "tools/scripted_platform.h"

namespace quibo::testing {

struct TestMachine {
    std::ostringstream events;
    ScriptedPlatform platform{events};
    Machine m;

    explicit TestMachine(
        std::filesystem::path saveFolder = std::filesystem::temp_directory_path()) {
        m.platform = &platform;
        platform.rng = SplitMix64{1};
        m.saveFolder = std::move(saveFolder);
        RunStartUp(m);
    }

    GameState& s() { return m.state; }
    const Element& element(Elem id) const { return At(m.screen, id); }

    void Press(std::initializer_list<int> keys) {
        for (int key : keys)
            OnKeyDown(m, key);
    }
    void Tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            platform.clock += m.screen.interval / 1000.0;
            OnTick(m);
        }
    }
};

}  // namespace quibo::testing
