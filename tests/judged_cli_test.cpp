// quibo-cli reading the trainer's judged hands: `mistakes` lists the
// costliest, in order and as many as asked, as text and as JSON, and
// `meters` gives the all-time grade, none for a journal from before it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli_run.h"
#include "journal/schema.h"
#include "judged_journal.h"
#include "tools/journal_commands.h"
#include "tools/mistakes.h"

namespace quibo::testing {
namespace {

// Costs a unit by the order written: 1/8, none, 1/2 at stake 20, 1/8, 1/4, 1/2.
std::vector<JudgedHand> SixHands() {
    // Five mistakes, three of them major (the third, fourth and sixth hands); the second hand held
    // the best.
    return {Judged(1, 8, 10),        Judged(0, 1, 10), Judged(1, 2, 20, true),
            Judged(1, 8, 150, true), Judged(1, 4, 5),  Judged(1, 2, 1, true)};
}

nlohmann::json MistakesJson(const std::filesystem::path& folder, std::int64_t last) {
    std::ostringstream out, err;
    // Runs the command in JSON mode; a nonzero exit shows its error text, and the output is read
    // as an array of mistakes.
    EXPECT_EQ(RunMistakes(folder, last, true, out, err), 0) << err.str();
    return nlohmann::json::parse(out.str());
}

// The costs as the listing gives them, with the stakes used to tell apart hands of equal cost.
struct ListCase {
    std::int64_t last;
    std::vector<std::string> costs;  // as listed
    std::vector<int> stakes;
};

TEST(MistakesCommand, ListsTheCostliestFirstTheNewestFirstAmongEquals) {
    JudgedJournal journal;
    journal.Write(SixHands());
    // Both 1/2 hands list stake 1 (the sixth) before stake 20 (the third), and both 1/8 hands list
    // stake 150 (the fourth) before stake 10 (the first). With --last 10 only five come back,
    // because the hand that held the best is no mistake.
    const ListCase cases[] = {
        {1, {"1/2"}, {1}},
        {4, {"1/2", "1/2", "1/4", "1/8"}, {1, 20, 5, 150}},
        {10, {"1/2", "1/2", "1/4", "1/8", "1/8"}, {1, 20, 5, 150, 10}},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE("--last " + std::to_string(c.last));
        // Each pass opens the same journal, so the cases do not depend on one another.
        const nlohmann::json list = MistakesJson(journal.folder.path, c.last);
        std::vector<std::string> costs;
        std::vector<int> stakes;
        for (const nlohmann::json& m : list) {
            // The exact cost is the fraction text that Worth builds, "1/2" and so on.
            costs.push_back(m["costPerUnitExact"]);
            stakes.push_back(m["stake"]);
        }
        EXPECT_EQ(costs, c.costs);
        EXPECT_EQ(stakes, c.stakes);
    }
}

TEST(MistakesCommand, GivesEachMistakesCardsHoldsAndCosts) {
    JudgedJournal journal;
    journal.Write({Judged(1, 2, 20, true)});
    // A single mistake: cost 1/2 at stake 20, marked major.
    const nlohmann::json m = MistakesJson(journal.folder.path, 10).at(0);
    // Judged always deals cards 1, 14, 31, 48, 15, and best and suggested are both mask 0b00011,
    // so the first two positions show as held.
    EXPECT_EQ(m["dealt"], nlohmann::json({"AS", "AC", "5D", "9H", "2C"}));
    EXPECT_EQ(m["held"], nlohmann::json({false, false, false, false, false}));
    EXPECT_EQ(m["best"], nlohmann::json({true, true, false, false, false}));
    EXPECT_EQ(m["machine"], nlohmann::json({true, true, false, false, false}));
    EXPECT_EQ(m["costPerUnit"], 0.5);
    // 1/2 a unit times stake 20 gives 10 credits.
    EXPECT_EQ(m["costInCredits"], 10.0);
    EXPECT_EQ(m["major"], true);
    // The hand was written with no game linked to it, so game is null.
    EXPECT_TRUE(m["game"].is_null());
    EXPECT_TRUE(m["time"].is_string());

    // Text mode without --last uses its default of 10.
    const CliRun text = RunCli("mistakes --save-dir '" + journal.folder.path.string() + "'");
    EXPECT_EQ(text.code, 0) << text.err;
    for (const char* shown :
         {"stake 20", "AS AC 5D 9H 2C", "held       -----", "best       HH---", "machine    HH---",
          "0.5000000000 (1/2) a unit, 10.00 credits, major"})
        EXPECT_NE(text.out.find(shown), std::string::npos) << shown << " in\n" << text.out;
}

TEST(MistakesCommand, SaysSoWhenThereIsNothingToList) {
    TempFolder empty;
    const CliRun none = RunCli("mistakes --save-dir '" + empty.path.string() + "'");
    // Exit code 3 when the folder has no journal at all.
    EXPECT_EQ(none.code, 3) << "no journal to read";
    EXPECT_NE(none.err.find("no game history"), std::string::npos) << none.err;
    JudgedJournal journal;
    journal.Write({Judged(0, 1, 10)});
    const CliRun held = RunCli("mistakes --save-dir '" + journal.folder.path.string() + "'");
    EXPECT_EQ(held.code, 0);
    // A journal whose only hand held the best has nothing to list, yet exits with code 0.
    EXPECT_EQ(held.out, "no mistakes judged yet\n");
    const CliRun zero =
        RunCli("mistakes --last 0 --save-dir '" + journal.folder.path.string() + "'");
    // --last must be in [1, 1000000], so 0 is refused with exit code 2.
    EXPECT_EQ(zero.code, 2);
}

TEST(MistakesCommand, HelpNamesItsOptionsAsRecallDoes) {
    const CliRun help = RunCli("mistakes --help");
    EXPECT_EQ(help.code, 0);
    for (const char* shown : {"--save-dir TEXT:DIR REQUIRED", "--last INT:INT in [1 - 1000000]=10",
                              "costliest first", "--json"})
        EXPECT_NE(help.out.find(shown), std::string::npos) << shown << " in\n" << help.out;
    // The top-level help lists the subcommand too.
    EXPECT_NE(RunCli("--help").out.find("mistakes"), std::string::npos);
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
    // The expected grade is summed from the same hands. Here best = 10+10+20+150+5+1 = 196 and
    // cost = 1.25+0+10+18.75+1.25+0.5 = 31.75, so returnKept should be 164.25/196.
    double best = 0, kept = 0, cost = 0;
    for (const JudgedHand& h : hands) {
        best += h.bestInCredits;
        kept += h.keptInCredits;
        cost += h.costInCredits;
    }
    const nlohmann::json meters = MetersJson(journal.folder.path);
    // The six hands are two minor and three major mistakes plus one best hold.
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
        // Migrated only to version 2, the journal has no judged hands at all.
        MigrateJournal(db, 2);
    }
    const nlohmann::json meters = MetersJson(folder.path);
    EXPECT_EQ(meters["handsJudged"], 0);
    // With nothing judged there is no ratio, so returnKept is null rather than 0.
    EXPECT_TRUE(meters["returnKept"].is_null());
    std::ostringstream out, err;
    EXPECT_EQ(RunMistakes(folder.path, 10, false, out, err), 0) << err.str();
    EXPECT_EQ(out.str(), "no mistakes judged yet\n");
}

}  // namespace
}  // namespace quibo::testing
