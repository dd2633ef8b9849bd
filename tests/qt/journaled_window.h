// A game window on a machine with a save folder of its own, keeping the
// journal the game keeps, and hands played on it by its keys.
#pragma once

#include <memory>
#include <sstream>

#include "core/machine.h"
#include "journal/journal.h"
#include "qt_test_helpers.h"
#include "temp_folder.h"
#include "tools/scripted_platform.h"
#include "ui/game_window.h"

namespace quibo::testing {

struct JournaledWindow {
    TempFolder folder;
    std::ostringstream events;
    ScriptedPlatform platform{events};
    Machine m;
    Journal journal;
    std::unique_ptr<GameWindow> window;

    JournaledWindow() {
        platform.rng = SplitMix64{7};
        m.platform = &platform;
        m.saveFolder = folder.path;
        StartWithJournal(journal, m);
        window = std::make_unique<GameWindow>(m, std::move(journal));
        window->show();
    }

    // A hand at stake 5, drawn as the machine holds, its win collected.
    void PlayHand() {
        for (int i = 0; i < 5; ++i)
            SendKey(*window, Qt::Key_Space, " ");
        SendKey(*window, Qt::Key_Return, "\r");
        Ticks(*window, 60);
        SendKey(*window, Qt::Key_Return, "\r");
        Ticks(*window, 120);
        SendKey(*window, Qt::Key_Backspace);
        Ticks(*window, 3000);
        SendKey(*window, Qt::Key_Backspace);
        Ticks(*window, 3000);
    }
};

}  // namespace quibo::testing
