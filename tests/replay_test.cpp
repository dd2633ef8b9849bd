// quibo-cli replay: its script language, its errors and its output.
#include "tools/replay.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "replay_script.h"
#include "screen/screen_model.h"

namespace quibo {
namespace {

using testing::ReplayResult;

// The fields of the state record in record order, written out here rather
// than taken from the engine's own list, so that a field the dump drops,
// renames or moves shows up.
constexpr const char* kRecordFields[] = {
    // Money and the hand's course.
    "credit", "stake", "lastStake", "rebetReady", "autoDeal", "keyCount", "handPhase",
    "sequenceStep",
    // The hand and the card fill.
    "card1", "card2", "card3", "card4", "card5", "holdFlag1", "holdFlag2", "holdFlag3", "holdFlag4",
    "holdFlag5", "jokerLot1", "jokerLot2", "jokerLot3", "jokerLot4", "jokerLot5", "previousCard1",
    "previousCard2", "previousCard3", "previousCard4", "previousCard5", "candidateCard",
    "candidateDuplicate", "fillPosition",
    // The evaluation.
    "handClass", "rank1", "rank2", "rank3", "rank4", "rank5", "suit1", "suit2", "suit3", "suit4",
    "suit5", "pairCount", "groupSize", "jokerCount", "sortedRank1", "sortedRank2", "sortedRank3",
    "sortedRank4", "sortedRank5", "sortSlot", "sortPosition", "straightMark", "flushMark",
    "eightCount", "straightDrawFound", "dropHighest", "discardPosition", "flushDrawGroup",
    // Timer triggers and the slide.
    "slideActive", "evaluatePending", "holdLabelsPending", "payoutPending", "winPauseActive",
    "bonusActive", "collectActive", "blinkCounter", "slidePosition", "slideStep", "layoutX",
    "holdLabelSpacing", "holdLabelOrigin", "slideStartTime", "slideElapsed", "slideDuration",
    "slideCalibrated",
    // The double-up.
    "doubleUpState", "doubleUpChoice", "doubleUpCard", "doubleUpRank", "doubleUpHistory1",
    "doubleUpHistory2", "doubleUpHistory3", "doubleUpHistory4", "doubleUpHistory5",
    "doubleUpHistory6", "doubleUpHistory7", "doubleUpPass", "keysSinceArm", "doubleUpTick",
    "stakeText", "stakeOdd", "lostStake",
    // The pools and the bonus.
    "bonusAmount", "bonusTick", "nPool", "nPoolPaying", "nPoolPayout", "nPoolTick", "wPoolTick",
    "wPool", "wPoolUnits", "wPoolCarry", "wPoolPaying", "countStep",
    // Start-up, save and operator dialog.
    "resumeAnswer", "saveLine", "saveCharIndex", "dialogStage", "addAmount", "nonDigitTyped"};

// The one-argument RunScript gives each script a fresh folder of its own, so no save file from
// another case is read.
ReplayResult Replay(const std::string& script) {
    return testing::RunScript(script);
}

// One bad script, the exit code it must end with, and the "line N:" text its error output must
// contain.
struct ErrorCase {
    const char* name;
    std::string script;
    int code;
    const char* lineMention;
};

TEST(ReplayErrors, NameTheLineAndExitWithItsCode) {
    const ErrorCase cases[] = {
        {"unknown command", "start\n\n# a comment\nfrobnicate\n", 2, "line 4:"},
        {"key name", "start\nkey SHIFT\n", 2, "line 2:"},
        {"key before start", "key SPACE\n", 3, "line 1:"},
        {"tick before start", "rng 1\ntick\n", 3, "line 2:"},
        {"dump before start", "dump\n", 3, "line 1:"},
        {"second start", "start\nstart\n", 3, "line 2:"},
        {"fraction of one", "random 0.5 1.0\n", 2, "line 1:"},
        {"fraction with sign", "random -0.5\n", 2, "line 1:"},
        {"clock past midnight", "clock 86400\n", 2, "line 1:"},
        {"clock with exponent", "clock 1e3\n", 2, "line 1:"},
        {"answer in capitals", "answer YES\n", 2, "line 1:"},
        {"dialog-type two words", "start\ndialog-type 47 29\n", 2, "line 2:"},
        {"start with argument", "start now\n", 2, "line 1:"},
        {"seed too large", "rng 18446744073709551616\n", 2, "line 1:"},
        {"a megabyte command", std::string(1 << 20, 'x') + "\n", 2, "line 1:"},
        {"a megabyte key", "start\nkey " + std::string(1 << 20, '9') + "\n", 2, "line 2:"},
    };
    // Even for the megabyte lines the message stays under 200 bytes, so the bad line is not echoed
    // whole.
    for (const ErrorCase& c : cases) {
        ReplayResult r = Replay(c.script);
        EXPECT_EQ(r.code, c.code) << c.name;
        EXPECT_NE(r.errors.find(c.lineMention), std::string::npos)
            << c.name << ": " << r.errors.substr(0, 200);
        EXPECT_LT(r.errors.size(), 200u) << c.name << ": a message for a person";
    }
}

// The first dump runs before the bad line and is printed; the second, after it, never runs.
TEST(ReplayErrors, WhatRanBeforeTheBadLineIsPrinted) {
    ReplayResult r = Replay("start\ndump\nbogus\ndump\n");
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.lines.size(), 1u);
}

// One Space and one tick after start: one credit moves from the credit to the stake, 999 and 1.
TEST(ReplayOutput, DumpCarriesTheStateAndEveryElement) {
    ReplayResult r = Replay("rng 7\nstart\nkey SPACE\ntick\ndump\n");
    ASSERT_EQ(r.code, 0) << r.errors;
    ASSERT_EQ(r.lines.size(), 1u);
    const nlohmann::json& state = r.lines[0]["state"];
    EXPECT_EQ(state["credit"], 999);
    EXPECT_EQ(state["stake"], 1);
    EXPECT_EQ(state["stakeText"], "");
    const nlohmann::json& screen = r.lines[0]["screen"];
    EXPECT_EQ(screen["interval"], 70) << "a staked table keeps the layout's interval";
    EXPECT_EQ(screen["windows"]["frmMain"], true);
    EXPECT_EQ(screen["windows"]["frmCode"], false);
    const nlohmann::json& elements = screen["elements"];
    EXPECT_EQ(elements.size(), static_cast<std::size_t>(kElementCount));
    EXPECT_EQ(elements["LabelN"]["caption"], "1");
    EXPECT_EQ(elements["LabelM"]["caption"], "999");
    EXPECT_EQ(elements["LabelR6"]["back"], "#000000");
    // A transparent element leaves out the "back" key rather than writing a colour.
    EXPECT_FALSE(elements["Label12"].contains("back")) << "transparent";
    // An element with nothing to show, such as the timer, dumps as an empty object.
    EXPECT_EQ(elements["Timer1"], nlohmann::json::object());
    EXPECT_EQ(elements["frmCode.Text1"]["focus"], true);
    EXPECT_EQ(elements["frmCode.Text1"]["password"], "*");
    EXPECT_EQ(elements["Card(40)"]["z"], 27);
}

// RunReplay is called directly to keep the raw output, and ordered_json keeps the keys in printed
// order.
TEST(ReplayOutput, DumpNamesTheStateFieldsInRecordOrder) {
    testing::TempFolder folder;
    std::istringstream script("start\ndump\n");
    std::ostringstream out, err;
    ASSERT_EQ(RunReplay(script, out, err, folder.path), 0) << err.str();
    // Parsed keeping the printed order, which the plain json type would sort.
    const auto dump = nlohmann::ordered_json::parse(out.str());
    std::vector<std::string> names;
    for (const auto& field : dump["state"].items())
        names.push_back(field.key());
    // The whole list is compared, so a field dropped, added, renamed or moved fails.
    EXPECT_EQ(names, std::vector<std::string>(std::begin(kRecordFields), std::end(kRecordFields)));
}

TEST(ReplayOutput, TickMovesTheClockByTheIntervalInForce) {
    // The first tick runs at the layout's 70 ms, the idle section then sets 50.
    ReplayResult r = Replay("clock 100\nstart\ntick 3\ndump\n");
    ASSERT_EQ(r.code, 0) << r.errors;
    // The clock counts in seconds: 100 + 0.07 for the first tick + 0.05 + 0.05 for the next two
    // gives 100.17.
    EXPECT_NEAR(r.lines[0]["state"]["slideStartTime"].get<double>(), 100.17, 1e-4);
    EXPECT_EQ(r.lines[0]["state"]["blinkCounter"], 1.5);
}

// After Esc the remaining lines are not even checked: the bogus line raises no error and the dump
// never runs.
TEST(ReplayOutput, QuitStopsTheScript) {
    ReplayResult r = Replay("start\nkey ESC\nbogus line that is never checked\ndump\n");
    EXPECT_EQ(r.code, 0) << r.errors;
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(r.lines[0], nlohmann::json::parse(R"({"quit": true})"));
}

TEST(ReplayOutput, KeysByNameDigitAndCode) {
    // "space" and "Enter" show names are read in any case, and 32 as a key code stakes as Space
    // does. Two stakes, then Enter deals and 1 holds the first card; keyCount counts all four
    // presses.
    ReplayResult r = Replay("rng 3\nstart\nkey space\nkey 32\nkey Enter\nkey 1\ndump\n");
    ASSERT_EQ(r.code, 0) << r.errors;
    const nlohmann::json& state = r.lines[0]["state"];
    EXPECT_EQ(state["stake"], 2);
    EXPECT_EQ(state["handPhase"], 1);
    EXPECT_EQ(state["holdFlag1"], 1) << "a digit before the first slide tick still holds";
    EXPECT_EQ(state["keyCount"], 4);
}

TEST(ReplayCommandLine, ReadsStandardInputAndReportsExitCodes) {
    // The built command-line tool is run through the shell; "-" makes it read the script from
    // standard input.
    std::string cli = QUIBO_CLI;
    testing::TempFolder folder;
    std::string dir = folder.path.string();
    EXPECT_EQ(std::system(("printf 'start\\ndump\\n' | " + cli + " replay --save-dir " + dir +
                           " - > /dev/null")
                              .c_str()),
              0);
    // Without --save-dir, "key ESC" before start is an order error, exit code 3 as in the
    // key-before-start case; WEXITSTATUS takes the exit code out of the status system returns.
    int status = std::system(("printf 'key ESC\\n' | " + cli + " replay 2> /dev/null").c_str());
    EXPECT_EQ(WEXITSTATUS(status), 3);
}

}  // namespace
}  // namespace quibo
