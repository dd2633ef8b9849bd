// The audit of a completed game adds its money up from what the journal saw:
// an honest game passes, each way a game can be off is found, and a game
// whose money moved outside any step is recorded and told once.
#include <gtest/gtest.h>

#include "control/key_codes.h"
#include "control/key_handler.h"
#include "journal/game_audit.h"
#include "journal/journal.h"
#include "journal/journal_file.h"
#include "sequencer/tick.h"
#include "temp_folder.h"
#include "tools/scripted_platform.h"

namespace quibo {

void PrintTo(const AuditFinding& f, std::ostream* out) {
    *out << f.what << ": expected " << f.expected << ", found " << f.found;
}

namespace testing {
namespace {

// Staked 10 from 1000, won 100 with a bonus of 25; key 1 took 62 back and
// risked 63, won (126); key 5 staked 126 more, lost 252 into the W pool;
// the N pool's 400 was paid; 50 topped up meanwhile.
FinishedGame HonestGame() {
    FinishedGame f;
    GameRecord& g = f.record;
    g.creditBefore = 1000;
    g.stake = 10;
    g.win = 100;
    g.bonus = 25;
    g.doubleUps = {{1, "big", 13, "won", 63, 126}, {5, "small", 13, "lost", 252, 0}};
    g.nPoolAward = 400;
    g.topUps = 50;
    g.creditAfter = 1000 - 10 + 62 - 126 + 400 + 50;
    g.wPoolBefore = 7;
    f.wPoolUnitsBefore = 9;
    // 252 lost, with 9 units waiting: 26 to the pool, 1 unit left over.
    g.wPoolAfter = 7 + 26;
    f.wPoolUnitsAfter = 1;
    return f;
}

TEST(GameAudit, FindsEveryWayAGameCanBeOff) {
    struct Case {
        const char* name;
        void (*forge)(FinishedGame&);
        std::vector<AuditFinding> findings;
    };
    const Case cases[] = {
        {"an honest game", [](FinishedGame&) {}, {}},
        {"a unit too many in the credit",
         [](FinishedGame& f) { f.record.creditAfter += 1; },
         {{"credit after", 1376, 1377}}},
        {"key 5's second stake never taken",
         [](FinishedGame& f) { f.record.creditAfter += 126; },
         {{"credit after", 1376, 1502}}},
        {"a top-up left out of the credit",
         [](FinishedGame& f) { f.record.creditAfter -= 50; },
         {{"credit after", 1376, 1326}}},
        {"the W pool fed a unit too many",
         [](FinishedGame& f) { f.record.wPoolAfter += 1; },
         {{"W pool fed, in units", 260, 270}}},
        {"the odd units lost",
         [](FinishedGame& f) { f.wPoolUnitsAfter = 0; },
         {{"W pool fed, in units", 261, 260}}},
        {"a W pool award that was not emptied",
         [](FinishedGame& f) { f.record.wPoolAward = 33; },
         {{"credit after", 1376 + 33, 1376}, {"W pool fed, in units", 260, 260 + 330}}},
        {"a game cut short is not audited",
         [](FinishedGame& f) {
             f.record.complete = false;
             f.record.creditAfter = 0;
         },
         {}},
    };
    for (const Case& c : cases) {
        FinishedGame game = HonestGame();
        c.forge(game);
        EXPECT_EQ(AuditGame(game), c.findings) << c.name;
    }
}

// A fault planted in the machine's money: credit that appears between two
// steps, outside the operator's dialog, is no top-up and nothing paid it.
TEST(GameAudit, AMismatchIsRecordedAndToldOnce) {
    TempFolder folder;
    std::ostringstream events;
    ScriptedPlatform platform{events};
    platform.rng = SplitMix64{8};
    Machine m;
    m.platform = &platform;
    m.saveFolder = folder.path;
    Journal journal;
    StartWithJournal(journal, m);
    auto key = [&](int k) { JournalStep(&journal, m, StepKind::Key, k, [&] { OnKeyDown(m, k); }); };
    auto ticks = [&](int count) {
        for (int t = 0; t < count; ++t)
            JournalStep(&journal, m, StepKind::Tick, 0, [&] { OnTick(m); });
    };
    for (int game = 0; game < 3; ++game) {
        key(kKeySpace);
        key(kKeyEnter);
        m.state.credit += 7;  // the planted fault
        ticks(40);
        key(kKeyEnter);
        ticks(120);
        key(kKeyBackspace);
        ticks(3000);
        key(kKeyBackspace);
        ticks(3000);
    }
    const std::string told = events.str();
    const std::string words = "does not add up";
    ASSERT_NE(told.find(words), std::string::npos) << told;
    EXPECT_EQ(told.find(words, told.find(words) + 1), std::string::npos) << "told once";
    Database db(JournalPath(folder.path));
    Statement findings(db, "SELECT count(*), min(what), min(found - expected) FROM audit_findings");
    findings.Step();
    EXPECT_EQ(findings.Integer(0), 3) << "every game that is off is kept";
    EXPECT_EQ(findings.Text(1), "credit after");
    EXPECT_EQ(findings.Integer(2), 7);
}

}  // namespace
}  // namespace testing
}  // namespace quibo
