// Any bytes as the journal, quibo.db: opened, set aside or left alone, never
// a crash and never a byte lost.
#include <cstdint>
#include <string>

#include "journal_damage.h"
#include "temp_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static quibo::testing::TempFolder folder;
    quibo::testing::OpenDamagedJournal(folder.path,
                                       std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
