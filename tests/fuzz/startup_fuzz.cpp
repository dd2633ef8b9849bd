// Any bytes as the save file: the start-up must resume or start afresh, and
// leave only values the table can show.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "storage/save_file.h"
#include "storage/start_up.h"
#include "temp_folder.h"
#include "tools/scripted_platform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static quibo::testing::TempFolder folder;
    std::ofstream(folder.path / "time.dll", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    std::ostringstream events;
    quibo::ScriptedPlatform platform(events);
    platform.answers.push_back(quibo::kAnswerYes);
    quibo::Machine m;
    m.platform = &platform;
    m.saveFolder = folder.path;
    quibo::RunStartUp(m);
    for (int k = 1; k <= 7; ++k)
        if (quibo::History(m.state, k) < 0 || quibo::History(m.state, k) > 52) std::abort();
    if (m.state.stake != 0) std::abort();
    return 0;
}
