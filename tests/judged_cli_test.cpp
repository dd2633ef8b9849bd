// quibo-cli reading the trainer's judged hands: `meters` gives the all-time
// grade, none for a journal from before it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "journal/schema.h"
#include "judged_journal.h"
#include "tools/journal_commands.h"

namespace quibo::testing {
namespace {

// Mistakes minor and major among six hands at several stakes.
std::vector<JudgedHand> SixHands() {
    return {Judged(1, 8, 10),        Judged(0, 1, 10), Judged(1, 2, 20, true),
            Judged(1, 8, 150, true), Judged(1, 4, 5),  Judged(1, 2, 1, true)};
}

nlohmann::json MetersJson(const std::filesystem::path& folder) {
    std::ostringstream out, err;
    EXPECT_EQ(RunMeters(folder, true, out, err), 0) << err.str();
    return nlohmann::json::parse(out.str());
}

TEST(MetersCommand, GivesTheAllTimeGrade) {
    JudgedJournal journal;
    const std::vector<JudgedHand> hands = SixHands();
    journal.Write(hands);
    double best = 0, kept = 0, cost = 0;
    for (const JudgedHand& h : hands) {
        best += h.bestInCredits;
        kept += h.keptInCredits;
        cost += h.costInCredits;
    }
    const nlohmann::json meters = MetersJson(journal.folder.path);
    EXPECT_EQ(meters["handsJudged"], 6);
    EXPECT_EQ(meters["minorMistakes"], 2);
    EXPECT_EQ(meters["majorMistakes"], 3);
    EXPECT_NEAR(meters["creditsGivenUp"].get<double>(), cost, 1e-9);
    EXPECT_NEAR(meters["returnKept"].get<double>(), kept / best, 1e-12);
}

TEST(MetersCommand, GivesNoGradeForAJournalFromBeforeIt) {
    TempFolder folder;
    {
        Database db(JournalPath(folder.path));
        MigrateJournal(db, 2);
    }
    const nlohmann::json meters = MetersJson(folder.path);
    EXPECT_EQ(meters["handsJudged"], 0);
    EXPECT_TRUE(meters["returnKept"].is_null());
}

}  // namespace
}  // namespace quibo::testing
