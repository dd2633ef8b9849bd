// The key probe: which keys would do something now, asked of copies of the
// machine, in the situations a player meets; and the machine asked about is
// left exactly as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

#include "control/key_probe.h"
#include "storage/save_file.h"
#include "test_machine.h"

namespace quibo::testing {
namespace {

constexpr int kProbed[] = {kKeySpace,  kKeyEnter,      kKeyBackspace, kKeyDigit1, kKeyDigit1 + 1,
                           kKeyDigit3, kKeyDigit3 + 1, kKeyDigit5,    kKeyEsc};

void Staking(TestMachine& t) {
    t.Press({kKeyLetterA, kKeySpace, kKeySpace});
}
void Dealt(TestMachine& t) {
    t.Press({kKeySpace, kKeyEnter});
    t.Tick(40);
}
void WinWaits(TestMachine& t) {
    t.WinWaiting(40);
}
void Armed(TestMachine& t) {
    t.WinWaiting(40);
    t.Press({kKeyDigit3});
}
void Collecting(TestMachine& t) {
    t.WinWaiting(40);
    t.Press({kKeyBackspace});
    t.Tick(2);
}
void BrokeAtTheTable(TestMachine& t) {
    t.Press({kKeyLetterA});
    t.s().credit = 0;
}
void DialogOpen(TestMachine& t) {
    t.Press({kKeyF10});
}

struct ProbeCase {
    const char* name;
    std::function<void(TestMachine&)> arrange;
    std::set<int> acting;
    std::set<int> arming;
    std::set<int> drawing = {};
};

TEST(KeyProbe, LightsTheKeysThatWouldActNowAndTellsTheDraw) {
    const ProbeCase cases[] = {
        {"staking: more stake, deal, quit", Staking, {kKeySpace, kKeyEnter, kKeyEsc}, {}},
        {"dealt: the five holds, draw; no quit during a hand",
         Dealt,
         {kKeyEnter, kKeyDigit1, kKeyDigit1 + 1, kKeyDigit3, kKeyDigit3 + 1, kKeyDigit5},
         {},
         {kKeyEnter}},
        {"a win waits: half, same, double, collect, quit",
         WinWaits,
         {kKeyBackspace, kKeyDigit1, kKeyDigit3, kKeyDigit5, kKeyEsc},
         {kKeyDigit1, kKeyDigit3, kKeyDigit5}},
        {"double-up armed: Big, Small, give up, quit",
         Armed,
         {kKeySpace, kKeyEnter, kKeyBackspace, kKeyEsc},
         {}},
        {"collecting: faster, quit", Collecting, {kKeyBackspace, kKeyEsc}, {}},
        {"no credit and no stake: only quit", BrokeAtTheTable, {kKeyEsc}, {}},
        {"the operator dialog has the keys: none", DialogOpen, {}, {}},
    };
    for (const ProbeCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestMachine t;
        c.arrange(t);
        const std::vector<KeyOutcome> outcomes = ProbeKeys(t.m, kProbed);
        ASSERT_EQ(outcomes.size(), std::size(kProbed));
        for (std::size_t k = 0; k < outcomes.size(); ++k) {
            const int code = kProbed[k];
            EXPECT_EQ(outcomes[k].acts, c.acting.contains(code)) << "key " << code;
            EXPECT_EQ(outcomes[k].armsDoubleUp, c.arming.contains(code)) << "key " << code;
            EXPECT_EQ(outcomes[k].draws, c.drawing.contains(code)) << "key " << code;
            // Probed alone, as among the others: no probe leaks into the next.
            const int alone[] = {code};
            const KeyOutcome single = ProbeKeys(t.m, alone).front();
            EXPECT_EQ(single.acts, outcomes[k].acts) << "key " << code;
            EXPECT_EQ(single.armsDoubleUp, outcomes[k].armsDoubleUp) << "key " << code;
            EXPECT_EQ(single.draws, outcomes[k].draws) << "key " << code;
        }
    }
}

// Quit, a deal and a double-up guess are probed without ending the program,
// writing the save file, asking the platform for anything or moving the game.
TEST(KeyProbe, LeavesTheMachineAndTheWorldAlone) {
    for (auto arrange : {Staking, Armed}) {
        TestMachine t;
        arrange(t);
        const GameState before = t.s();
        const std::uint64_t revision = t.m.screen.revision;
        const std::uint64_t random = t.platform.rng->state;
        t.events.str("");
        ProbeKeys(t.m, kProbed);
        EXPECT_EQ(t.s(), before);
        EXPECT_EQ(t.m.screen.revision, revision);
        EXPECT_FALSE(t.m.ended);
        EXPECT_EQ(t.platform.rng->state, random);
        EXPECT_EQ(t.events.str(), "");
        EXPECT_FALSE(SaveFileLength(t.m).has_value());
    }
}

}  // namespace
}  // namespace quibo::testing
