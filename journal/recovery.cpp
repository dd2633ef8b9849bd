#include "journal/recovery.h"

#include <sys/stat.h>

#include <string>

#include "journal/journal_store.h"
#include "journal/time_text.h"
#include "storage/save_codec.h"
#include "storage/save_file.h"
#include "storage/start_up.h"

namespace quibo {

namespace {

// A save written at or after the checkpoint came from the run's own quit
// (killed before the journal heard of it): it is the newer, and stays.
bool SaveIsNewer(const Machine& m, JournalTime checkpoint) {
    struct stat info {};
    if (m.saveFolder.empty() || ::stat(SaveFilePath(m).c_str(), &info) != 0) return false;
    JournalTime written =
        static_cast<JournalTime>(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000;
    return written >= checkpoint;
}

std::vector<std::string> ScrambledLines(const Checkpoint& c) {
    GameState s;
    s.credit = c.credit;
    s.wPool = c.wPool;
    for (int k = 1; k <= 7; ++k)
        History(s, k) = c.history[k - 1];
    std::vector<std::string> lines;
    for (const std::string& plain : SaveLines(s))
        lines.push_back(Scramble(plain));
    return lines;
}

}  // namespace

void RecoverUnendedRun(Database& db, Machine& m) {
    std::optional<UnendedRun> run = FindUnendedRun(db);
    if (!run) return;
    const Checkpoint& c = run->checkpoint;
    if (!SaveIsNewer(m, c.time)) {
        const std::string when = TimeText(c.time);
        std::string text;
        if (c.credit < kLeastSavedCredit) {
            DeleteSaveFileOrSay(m);
            text = "Quibo did not end properly last time. The credit of " + NumberText(c.credit) +
                   " left at " + when + " is too little to keep, so a new game starts.";
        } else if (auto reason = WriteSaveFileLines(m, ScrambledLines(c))) {
            text = "Quibo did not end properly last time, and the credit of " +
                   NumberText(c.credit) + " left at " + when +
                   " could not be restored: " + *reason + ".";
        } else {
            text = "Quibo did not end properly last time. The credit of " + NumberText(c.credit) +
                   " left at " + when + " has been restored.";
        }
        m.platform->ShowMessage(text, "Quibo", MessageButtons::Ok);
    }
    EndRun(db, run->runId, std::nullopt, "not ended");
}

}  // namespace quibo
