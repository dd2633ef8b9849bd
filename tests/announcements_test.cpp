// What is told as the table changes: parts once each as they change, a
// counted figure once it stands still, a pay row only as it lights.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game_facts.h"
#include "reading/announcements.h"
#include "test_machine.h"

namespace quibo {
namespace {

using testing::TestMachine;

// A table part of a given kind and caption, shown unless stated otherwise.
TablePart Figure(TablePartKind kind, const std::string& caption, bool shown = true) {
    TablePart part;
    part.kind = kind;
    part.shown = shown;
    part.caption = caption;
    return part;
}

// A pay row whose caption is its pay; whether it is lit is what decides its telling.
TablePart Row(const std::string& pay, bool lit) {
    TablePart part = Figure(TablePartKind::PayRow, pay);
    part.lit = lit;
    return part;
}

TablePart HandCard(int card, bool held = false, bool shown = true) {
    TablePart part;
    part.kind = TablePartKind::Card;
    part.card = card;
    part.held = held;
    part.shown = shown;
    return part;
}

// One table part followed step by step. Step 0 is the start and is never told, as the cases with
// no told steps show.
struct TellingCase {
    const char* name;
    std::vector<TablePart> readings;  // one part, step by step; the first is the start
    std::vector<int> toldAt;          // the steps after which it is told
};

class Telling : public ::testing::TestWithParam<TellingCase> {};

// Each step gives the one announcer only that part, and the steps whose announcement is not empty
// are recorded in order.
TEST_P(Telling, TellsEachChangeOnceWhenItCounts) {
    const TellingCase& c = GetParam();
    Announcer announcer;
    std::vector<int> toldAt;
    for (std::size_t step = 0; step < c.readings.size(); ++step)
        if (!Announce(announcer, {c.readings[step]}).empty()) toldAt.push_back(int(step));
    EXPECT_EQ(toldAt, c.toldAt);
}

const auto kCredit = TablePartKind::Credit;

// The captions in turn, then the last one repeated `thenStill` times. The count case expects a
// telling kFigureSettleSteps steps after its last change, which must fall within those still
// steps.
std::vector<TablePart> Counting(std::vector<std::string> captions, int thenStill) {
    std::vector<TablePart> readings;
    for (const std::string& caption : captions)
        readings.push_back(Figure(kCredit, caption));
    readings.insert(readings.end(), thenStill, readings.back());
    return readings;
}

INSTANTIATE_TEST_SUITE_P(
    Parts, Telling,
    ::testing::Values(TellingCase{"a card at once, and again as it is held",
                                  {HandCard(1, false, false), HandCard(1), HandCard(1),
                                   HandCard(1, true)},
                                  {1, 3}},
                      TellingCase{"a card that leaves is told again when it comes back",
                                  {HandCard(1), HandCard(1, false, false), HandCard(1)},
                                  {2}},
                      TellingCase{"a count is told once, at its end",
                                  Counting({"1000", "1001", "1002", "1003", "1004", "1005"}, 6),
                                  {5 + kFigureSettleSteps}},
                      TellingCase{"a figure that moves back to what was told is not told",
                                  Counting({"1000", "999", "1000"}, 6),
                                  {}},
                      TellingCase{"a figure that leaves the screen is not told",
                                  {Figure(kCredit, "5"), Figure(kCredit, "0", false),
                                   Figure(kCredit, "0", false), Figure(kCredit, "0", false),
                                   Figure(kCredit, "0", false), Figure(kCredit, "0", false)},
                                  {}},
                      TellingCase{"a pay row when it lights, not when the stake rewrites it",
                                  {Row("5", false), Row("10", false), Row("10", true),
                                   Row("20", true), Row("20", false), Row("20", true)},
                                  {2, 5}}),
    [](const auto& info) {
        // Every character that is not alphanumeric becomes an underscore, so the case's sentence
        // can serve as a gtest parameter name.
        std::string name = info.param.name;
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
        return name;
    });

// The machine is ticked `ticks` times, and every part announced after each tick is collected.
std::vector<TablePart> TellAcross(Announcer& announcer, TestMachine& t, int ticks) {
    std::vector<TablePart> told;
    for (int i = 0; i < ticks; ++i) {
        t.Tick();
        for (const TablePart& part : Announce(announcer, ReadTable(t.m)))
            told.push_back(part);
    }
    return told;
}

int CountOf(const std::vector<TablePart>& told, TablePartKind kind) {
    return int(std::count_if(told.begin(), told.end(),
                             [kind](const TablePart& p) { return p.kind == kind; }));
}

TEST(Announcements, ADealTellsEachCardOnceAndACollectTheCreditOnce) {
    TestMachine t;
    Announcer announcer;
    // Announcing the opening table first makes it the start, so only what the deal changes is
    // counted below.
    Announce(announcer, ReadTable(t.m));
    t.Press({kKeySpace, kKeyEnter});
    std::vector<TablePart> told = TellAcross(announcer, t, 60);
    int suggested = 0;
    for (int p = 1; p <= 5; ++p)
        suggested += KeptAtDraw(t.s(), p) ? 1 : 0;
    EXPECT_EQ(CountOf(told, TablePartKind::Card), 5 + suggested)
        << "the five cards as they open, then those the machine suggests holding";
    EXPECT_EQ(CountOf(told, TablePartKind::Prompt), 1) << "the hold prompt";

    TestMachine won;
    won.WinWaiting(100);
    // A fresh announcer takes the won table as its start, so the win already on screen is not
    // told.
    Announce(announcer = {}, ReadTable(won.m));
    won.Press({kKeyBackspace});
    told = TellAcross(announcer, won, 400);
    ASSERT_EQ(CountOf(told, TablePartKind::Credit), 1) << "not each unit of the count";
    auto credit = std::find_if(told.begin(), told.end(),
                               [](const TablePart& p) { return p.kind == TablePartKind::Credit; });
    // The single telling is the settled credit, with the 100 won added, and not a unit along the
    // way.
    EXPECT_EQ(credit->caption, "1100");
    EXPECT_EQ(CountOf(told, TablePartKind::Win), 0) << "the win counted away is not told";
}

}  // namespace
}  // namespace quibo
