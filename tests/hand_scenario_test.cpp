// Whole hands in time, replayed tick by tick: the slide-in, the HOLD labels,
// the hand-overs within one tick, the idle clear and the slide calibration.
#include <gtest/gtest.h>

#include "card_names.h"
#include "core/sequence_steps.h"
#include "replay_script.h"
#include "sequencer/slide_in.h"

namespace quibo::testing {
namespace {

// Five lots of 20, so no position of the deal turns into a joker.
const std::string kNoJokers5 = LotFractions({20, 20, 20, 20, 20});

// Ten units staked and dealt after two idle ticks; the deal is a pair of aces.
std::string DealAcesPair() {
    // The clock and the queued fractions come before start; ten SPACE presses stake 10 units and
    // ENTER deals.
    return "clock 1000\n" + kNoJokers5 + CardFractions({AS, AC, D5, H9, C2}) +
           "start\ntick 2\n"
           "key SPACE\nkey SPACE\nkey SPACE\nkey SPACE\nkey SPACE\n"
           "key SPACE\nkey SPACE\nkey SPACE\nkey SPACE\nkey SPACE\nkey ENTER\n";
}

// A deal that the machine marks nothing of: Q K A 2 3 of mixed suits.
std::string DealNothingMarked() {
    // One unit staked; the 30 ticks cover six ticks for each of the five positions, so the deal
    // slide has ended.
    return "clock 1000\n" + kNoJokers5 + CardFractions({QS, KC, AD, H2, S3}) +
           "start\ntick 2\nkey SPACE\nkey ENTER\ntick 30\n";
}

// Dumps 0 to 5 are the first six ticks of the deal, dump 6 follows the thirtieth tick, and dumps 7
// and 8 follow the seventeenth and eighteenth ticks of the three-card draw, six ticks a card. The
// pair of aces holds positions 1 and 2, so the draw queues three lots and three cards.
TEST(HandInTime, FromStakeToWinPause) {
    std::string script = DealAcesPair();
    // The first card opens over six ticks about the centre of position 1.
    for (int t = 1; t <= 6; ++t)
        script += "tick\ndump\n";
    script += "tick 24\ndump\n";  // the deal slide's last tick
    script += LotFractions({20, 20, 20}) + CardFractions({AD, KS, KC});
    script += "key ENTER\ntick 17\ndump\ntick\ndump\n";
    ReplayResult r = RunScript(script);
    ASSERT_EQ(r.code, 0) << r.errors;

    // The card widens by 350 a tick up to 2100, and its left moves to keep the centre at 1500:
    // 1500 - 350/2 = 1325 on the first tick.
    const int widths[] = {350, 700, 1050, 1400, 1750, 2100};
    for (int t = 0; t < 6; ++t) {
        const auto& card = r.Elements(t)["Card(1)"];
        EXPECT_EQ(card["width"], widths[t]) << "tick " << t + 1;
        EXPECT_EQ(card["left"], 1500 - widths[t] / 2) << "tick " << t + 1;
        EXPECT_EQ(card["visible"], true);
        EXPECT_EQ(r.State(t)["sequenceStep"], kStepSlide);
        EXPECT_EQ(r.Dumps(t)["screen"]["interval"], 30) << "the first slide ticks at 30 ms";
    }
    EXPECT_EQ(r.Elements(5)["Card(14)"]["visible"], false) << "position 2 waits its turn";

    // The tick that ends the deal's slide evaluates and redraws the labels.
    const auto& dealt = r.State(6);
    EXPECT_EQ(dealt["slideActive"], 0);
    EXPECT_EQ(dealt["sequenceStep"], kStepIdle);
    EXPECT_EQ(dealt["handPhase"], 1);
    EXPECT_EQ(dealt["handClass"], 1);
    EXPECT_EQ(dealt["holdFlag1"], 1);
    EXPECT_EQ(dealt["holdFlag2"], 1);
    EXPECT_EQ(dealt["holdFlag3"], 0);
    EXPECT_EQ(dealt["payoutPending"], 1) << "no settlement while holding";
    EXPECT_EQ(dealt["slideCalibrated"], 1);
    EXPECT_NEAR(dealt["slideDuration"].get<double>(), 0.92, 1e-3);
    // Lefts step by 2200, one card width of 2100 plus a gap of 100.
    const int lefts[] = {450, 2650, 4850, 7050, 9250};
    const int cards[] = {AS, AC, D5, H9, C2};
    for (int p = 0; p < 5; ++p) {
        const auto& card = r.Elements(6)["Card(" + std::to_string(cards[p]) + ")"];
        EXPECT_EQ(card["left"], lefts[p]);
        EXPECT_EQ(card["width"], 2100);
    }
    EXPECT_EQ(r.Elements(6)["Hold1"]["visible"], true);
    EXPECT_EQ(r.Elements(6)["Hold2"]["left"], 2700);
    EXPECT_EQ(r.Elements(6)["Hold3"]["visible"], false);

    // One tick before the draw's slide ends, then the tick that ends it.
    EXPECT_EQ(r.State(7)["slideActive"], 1);
    // The interval comes from the 30 ms base and the measured 0.92 s: 30 / 0.92 is about 32.6,
    // rounded to 33.
    EXPECT_EQ(r.Dumps(7)["screen"]["interval"], 33) << "30 / 0.92 s, from the first slide";
    const auto& settled = r.State(8);
    EXPECT_EQ(settled["card3"], AD);
    EXPECT_EQ(settled["card5"], KC);
    // Two aces and three kings make a full house, class 6. The stake of 100 is ten times the 10
    // staked, and the credit of 990 is the 1000 less that stake.
    EXPECT_EQ(settled["handClass"], 6);
    EXPECT_EQ(settled["stake"], 100);
    EXPECT_EQ(settled["lastStake"], 10);
    EXPECT_EQ(settled["credit"], 990);
    EXPECT_EQ(settled["handPhase"], 0);
    EXPECT_EQ(settled["rebetReady"], 1);
    EXPECT_EQ(settled["winPauseActive"], 1);
    EXPECT_EQ(settled["sequenceStep"], kStepWinPause - 1)
        << "the win pause counts in the settling tick";
    EXPECT_EQ(settled["holdFlag1"], 0);
    EXPECT_EQ(r.Dumps(8)["screen"]["interval"], 50);
    EXPECT_EQ(r.Elements(8)["Hold1"]["visible"], false);
    EXPECT_EQ(r.Elements(8)["LabelR6"]["back"], "#808000");
    EXPECT_EQ(r.Elements(8)["LabelN"]["caption"], "100");
}

// Keys 2 and 3 hold KC and AD, so the draw fills positions 1, 4 and 5 with C4, D7 and S9.
TEST(HandInTime, HeldPositionsAreSkippedInOneTick) {
    std::string script = DealNothingMarked() + "key 2\nkey 3\ntick\n" + LotFractions({20, 20, 20}) +
                         CardFractions({C4, D7, S9}) + "key ENTER\ntick 6\ndump\ntick\ndump\n";
    ReplayResult r = RunScript(script);
    ASSERT_EQ(r.code, 0) << r.errors;
    EXPECT_EQ(r.Elements(0)["Card(17)"]["width"], 2100) << "position 1 done in six ticks";
    EXPECT_EQ(r.State(0)["slidePosition"], 2);
    EXPECT_EQ(r.State(1)["slidePosition"], 4);
    EXPECT_EQ(r.Elements(1)["Card(33)"]["width"], 350) << "position 4 opens in the same tick";
    // Position 4's left 7050 plus half of 2100 less half of 350 gives 7925, the centre of the full
    // card.
    EXPECT_EQ(r.Elements(1)["Card(33)"]["left"], 7925);
    EXPECT_EQ(r.Elements(1)["Card(26)"]["left"], 2650) << "held cards stay where they were";
    EXPECT_EQ(r.Elements(1)["Card(27)"]["width"], 2100);
}

// With every position held the draw still takes one candidate, so a single card fraction is queued
// for it.
TEST(HandInTime, ADrawWithAllHeldEndsInItsFirstTick) {
    std::string script = DealNothingMarked() + "key 1\nkey 2\nkey 3\nkey 4\nkey 5\ntick\ndump\n" +
                         CardFractions({C4}) + "key ENTER\ntick\ndump\n";
    ReplayResult r = RunScript(script);
    ASSERT_EQ(r.code, 0) << r.errors;
    const auto& before = r.Elements(0);
    const auto& after = r.Elements(1);
    for (int card : {QS, KC, AD, H2, S3}) {
        std::string name = "Card(" + std::to_string(card) + ")";
        EXPECT_EQ(after[name], before[name]) << name << " did not move";
    }
    EXPECT_EQ(r.State(1)["slideActive"], 0);
    EXPECT_EQ(r.State(1)["handPhase"], 0) << "evaluated and settled in the same tick";
    EXPECT_EQ(r.State(1)["stake"], 0);
    // The tick that ends the draw also evaluates and settles it; nothing in Q K A 2 3 wins, so the
    // stake drops to 0.
    EXPECT_EQ(r.State(1)["slideStep"], 3.5) << "left part-way for the next slide";
}

// Dump 0 is taken before any tick, dump 1 after the tick that folds the double press, and dump 2
// after ENTER, one tick and key 1.
TEST(HandInTime, HoldKeysBetweenTicks) {
    std::string script = DealNothingMarked() + "key 4\nkey 4\ndump\ntick\ndump\nkey 5\ntick\n" +
                         "key ENTER\ntick\nkey 1\ndump\n";
    // The held last position costs one more candidate after the fourth card.
    std::string draw = LotFractions({20, 20, 20, 20}) + CardFractions({C4, D7, S9, JC, H6});
    // The draw's fractions go just before ENTER, once the holds are settled.
    script.insert(script.find("key ENTER\ntick\nkey 1"), draw);
    ReplayResult r = RunScript(script);
    ASSERT_EQ(r.code, 0) << r.errors;
    EXPECT_EQ(r.State(0)["holdFlag4"], 2) << "pressed twice before a tick";
    EXPECT_EQ(r.State(1)["holdFlag4"], 0) << "the tick folds a 2 back to 0";
    EXPECT_EQ(r.Elements(1)["Hold4"]["visible"], false);
    EXPECT_EQ(r.State(2)["holdFlag1"], 0) << "digits during the draw change nothing";
    EXPECT_EQ(r.State(2)["handPhase"], 2);
}

// The blink counter rises 0.5 a tick after the lost hand, so from a counter of 90 it takes 20
// ticks to reach 100. The script stops one tick short to show the cards still visible, then takes
// the tick that clears them.
TEST(HandInTime, IdleTableClearsAtBlink100ButKeepsTheCards) {
    std::string lost = DealNothingMarked() + LotFractions({20, 20, 20, 20, 20}) +
                       CardFractions({C4, D7, S9, JC, H6}) + "key ENTER\ntick 30\ndump\n";
    ReplayResult first = RunScript(lost);
    ASSERT_EQ(first.code, 0) << first.errors;
    ASSERT_EQ(first.State()["stake"], 0) << "a lost hand";
    double blink = first.State()["blinkCounter"];
    int ticks = static_cast<int>((100 - blink) / 0.5);
    ReplayResult r = RunScript(lost + "tick " + std::to_string(ticks - 1) + "\ndump\ntick\ndump\n");
    ASSERT_EQ(r.code, 0) << r.errors;
    EXPECT_EQ(r.Elements(1)["Card(24)"]["visible"], true);
    EXPECT_EQ(r.State(2)["blinkCounter"], 100);
    for (int card : {C4, D7, S9, JC, H6})
        EXPECT_EQ(r.Elements(2)["Card(" + std::to_string(card) + ")"]["visible"], false);
    EXPECT_EQ(r.State(2)["card4"], JC) << "only the pictures go";
    EXPECT_EQ(r.Dumps(2)["screen"]["interval"], 50);
}

// The clock command goes just before the deal's ENTER, so the deal's first slide measures the
// jump; nextInterval is the interval of the draw that follows.
struct CalibrationCase {
    const char* name;
    const char* jump;  // a clock command between the deal and its slide
    int nextInterval;
};

// A jump to 86399.9 makes the measured duration come out so that the base of 30 ms is kept; a jump
// from 1000 to 2000 makes the slide last 1000 s, and that gives the floor of 1.
TEST(SlideCalibration, TheFirstSlideSetsThePaceOfTheNext) {
    const CalibrationCase cases[] = {
        {"ordinary", "", 33},
        {"clock passes midnight", "clock 86399.9\n", 30},
        {"a slide of 60 s or more", "clock 2000\n", 1},
    };
    for (const CalibrationCase& c : cases) {
        std::string script = DealAcesPair();
        script.insert(script.rfind("key ENTER"), c.jump);
        script += "tick 30\n" + LotFractions({20, 20, 20}) + CardFractions({AD, KS, KC}) +
                  "key ENTER\ntick\ndump\n";
        ReplayResult r = RunScript(script);
        ASSERT_EQ(r.code, 0) << c.name << ": " << r.errors;
        EXPECT_EQ(r.Dumps(0)["screen"]["interval"], c.nextInterval) << c.name;
    }
}

// The interval is 30 divided by the duration, rounded with halves to even (20 s gives 1.5 and 12 s
// gives 2.5, both 2). A duration of zero or less keeps 30, a result below 1 becomes 1, and a very
// short duration is capped at 65535.
TEST(SlideCalibration, IntervalFromTheMeasuredDuration) {
    const std::pair<Seconds, int> cases[] = {{1.0f, 30},  {0.92f, 33},  {0.0f, 30},
                                             {-5.0f, 30}, {20.0f, 2},   {12.0f, 2},
                                             {60.0f, 1},  {1000.0f, 1}, {1e-4f, 65535}};
    for (auto [duration, interval] : cases)
        EXPECT_EQ(SlideInterval(duration), interval) << duration << " s";
}

}  // namespace
}  // namespace quibo::testing
