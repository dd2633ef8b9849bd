// What the commands that read a save folder's journal share: the folder's
// option, the journal opened read only, and its cards and marks for people
// and as JSON.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>

#include "core/game_facts.h"
#include "journal/sqlite_db.h"

namespace CLI {
class App;
}

namespace quibo {

// The exit code of a folder that holds no journal that can be read.
inline constexpr int kCannotReadJournal = 3;

// `--save-dir DIR`, required, a folder that exists.
void AddJournalFolder(CLI::App* command, std::string& saveDir);

// The options of a command that lists what a journal keeps:
// `--save-dir DIR [--last N] [--json]`.
struct JournalListing {
    std::string saveDir;
    std::int64_t last = 10;
    bool json = false;
};
// `things` names what is listed ("games"), `order` the order ("newest first").
std::shared_ptr<JournalListing> AddJournalListing(CLI::App* command, const std::string& things,
                                                  const std::string& order);

// The folder's journal, read only and never changed, side files included;
// none, with the reason on err, when there is none that can be read.
std::optional<Database> OpenForReading(const std::filesystem::path& folder, std::ostream& err);

// "AS AC 5D 9H 2C"
std::string CardsLine(const HandCards& cards);
// "HH---": H under each held position.
std::string MarksLine(HoldMarks marks);
nlohmann::ordered_json CardsJson(const HandCards& cards);
// Five booleans, position 1 first.
nlohmann::ordered_json MarksJson(HoldMarks marks);

}  // namespace quibo
