// Any text as a replay script: errors are reported by exit code, never by a crash.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "temp_folder.h"
#include "tools/replay.h"

namespace {

// Long tick runs are valid but only cost time; the fuzzer looks for faults.
bool TicksAreShort(const std::string& script) {
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string command, count;
        words >> command >> count;
        if (command == "tick" && count.size() > 3) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static quibo::testing::TempFolder folder;
    std::string script(reinterpret_cast<const char*>(data), size);
    if (size > 4096 || !TicksAreShort(script)) return -1;
    std::istringstream in(script);
    std::ostringstream out, err;
    int code = quibo::RunReplay(in, out, err, folder.path);
    if (code != 0 && code != quibo::kReplayBadLine && code != quibo::kReplayCannotGoOn)
        std::abort();
    return 0;
}
