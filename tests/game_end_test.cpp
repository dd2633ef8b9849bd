// The two endings: no money left, or the credit ceiling reached.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "control/key_codes.h"
#include "core/sequence_steps.h"
#include "storage/save_file.h"
#include "test_machine.h"

namespace quibo::testing {
namespace {

// Fills the save file with the given count of 'x' bytes; the ending tests look only at its length.
void WriteSaveFile(const TestMachine& t, std::size_t bytes) {
    std::ofstream(SaveFilePath(t.m), std::ios::binary) << std::string(bytes, 'x');
}

// A fresh machine's first event is the ending message, so only the first line of the event log is
// parsed.
nlohmann::json FirstEvent(const TestMachine& t) {
    std::string text = t.events.str();
    return nlohmann::json::parse(text.substr(0, text.find('\n')));
}

struct MoneyCase {
    const char* name;
    int keyCount, stake, credit;
    const char* title;  // nullptr: the game goes on
};

// One tick is run from the win-waiting step when a stake is on, or from idle otherwise. The
// ceiling is 1,500,000 counted as credit plus stake: 1,499,999 with a stake of 1 ends the game,
// with no stake it plays on. A key count of 0 holds back the no-money ending.
TEST(GameEnd, EndsOnNoMoneyOrAtTheCeiling) {
    const MoneyCase cases[] = {
        {"a stake of 1 with no credit plays on", 1, 1, 0, nullptr},
        {"nothing left", 1, 0, 0, "inform"},
        {"nothing before the first key", 0, 0, 0, nullptr},
        {"exactly at the ceiling", 1, 0, 1500000, "Congragulation"},
        {"the stake counts toward the ceiling", 1, 1, 1499999, "Congragulation"},
        {"just below the ceiling", 1, 0, 1499999, nullptr},
    };
    for (const MoneyCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestMachine t;
        GameState& s = t.s();
        s.keyCount = c.keyCount;
        s.stake = c.stake;
        s.credit = c.credit;
        s.sequenceStep = c.stake > 0 ? kStepWinWaits : kStepIdle;
        t.Tick();
        EXPECT_EQ(t.m.ended, c.title != nullptr);
        if (!c.title) continue;
        nlohmann::json message = FirstEvent(t)["message"];
        EXPECT_EQ(message["title"], c.title);
        EXPECT_EQ(message["text"], std::string(c.title) == "inform"
                                       ? " U Lose!!! Quit and Enter Again "
                                       : " Great!!! Over credit Error, Quit?");
        EXPECT_EQ(message["buttons"], "ok");
        EXPECT_TRUE(t.platform.quit);
    }
}

// Either ending removes the save file, except that at the ceiling a file of 30 bytes or fewer is
// kept while one of 31 bytes goes.
TEST(GameEnd, TheSaveFileGoesExceptASmallOneAtTheCeiling) {
    const std::tuple<int, std::size_t, bool> cases[] = {
        {0, 39, false}, {0, 10, false}, {1500000, 31, false}, {1500000, 30, true}};
    for (auto [credit, bytes, kept] : cases) {
        TestMachine t;
        t.s().keyCount = 1;
        t.s().credit = credit;
        WriteSaveFile(t, bytes);
        t.Tick();
        EXPECT_EQ(SaveFileLength(t.m).has_value(), kept) << credit << ", " << bytes << " bytes";
    }
}

// After the ending, ticks and a key press add no event and leave blinkCounter frozen.
TEST(GameEnd, NothingRunsAfterTheEnd) {
    TestMachine t;
    t.s().keyCount = 1;
    t.s().credit = 0;
    t.Tick();
    ASSERT_TRUE(t.m.ended);
    std::string events = t.events.str();
    double blink = t.s().blinkCounter;
    t.Tick(5);
    t.Press({kKeySpace});
    EXPECT_EQ(t.events.str(), events) << "no second message";
    EXPECT_EQ(t.s().blinkCounter, blink);
}

// Lot fractions of 19.5/39 fall in lot 20, so no position becomes a joker. After Enter the
// five-card draw slides for 29 ticks with the game still running; the thirtieth tick settles the
// lost hand and ends the game in the same tick.
TEST(GameEnd, ALostHandOnTheLastCreditEndsInTheSettlingTick) {
    TestMachine t;
    t.s().credit = 3;
    auto lots = [&](int n) {
        for (int i = 0; i < n; ++i)
            t.platform.fractions.push_back(19.5 / 39);
    };
    auto cards = [&](std::initializer_list<int> indices) {
        for (int c : indices)
            t.platform.fractions.push_back((c - 0.5) / 52);
    };
    lots(5);
    cards({12, 26, 27, 41, 3});                  // Q K A 2 3, nothing marked
    t.Press({kKeySpace, kKeySpace, kKeySpace});  // the last unit deals
    ASSERT_EQ(t.s().credit, 0);
    t.Tick(30);
    lots(5);
    cards({17, 33, 9, 24, 45});  // 4 7 9 J 6: no win
    t.Press({kKeyEnter});
    t.Tick(29);
    EXPECT_FALSE(t.m.ended);
    t.Tick();
    EXPECT_EQ(t.s().handPhase, 0);
    EXPECT_TRUE(t.m.ended);
    EXPECT_EQ(FirstEvent(t)["message"]["title"], "inform");
}

// One tick moves a countStep of 1000 from the N pool into the stake, so credit plus stake reaches
// 1,499,000 + 1000 = 1,500,000 and the game ends with half the payout still waiting.
TEST(GameEnd, APoolCountedIntoTheStakeCanEndTheGameMidCount) {
    TestMachine t;
    GameState& s = t.s();
    s.keyCount = 1;
    s.credit = 1499000;
    s.collectActive = 1;
    s.nPoolPaying = 1;
    s.nPoolPayout = 2000;
    s.nPoolTick = 99;
    s.countStep = 1000;
    t.Tick();
    EXPECT_TRUE(t.m.ended);
    EXPECT_EQ(s.stake, 1000);
    EXPECT_EQ(s.nPoolPayout, 1000) << "the rest is never counted";
}

}  // namespace
}  // namespace quibo::testing
