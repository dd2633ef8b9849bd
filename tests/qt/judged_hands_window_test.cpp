// The trainer's verdicts kept in the journal by the game window: a run of
// hands held well and badly gives a row a hand with the holds and costs the
// worth of the holds says, each linked to its game, and an all-time grade on
// the meters page that is the same sums worked out here exactly.
#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <sstream>
#include <vector>

#include "core/game_facts.h"
#include "exact_hands.h"
#include "file_bytes.h"
#include "journal/journal.h"
#include "journal/journal_file.h"
#include "journal/meters.h"
#include "journal/recall.h"
#include "qt_test_helpers.h"
#include "storage/save_file.h"
#include "temp_folder.h"
#include "ui/drill_page.h"
#include "ui/meter_lines.h"
#include "ui/player_settings.h"
#include "ui/recall_page.h"

namespace quibo {
namespace {

using testing::Exact;
using testing::PanelOf;
using testing::PanelSays;
using testing::Parsed;
using testing::QueueCards;
using testing::SendKey;
using testing::TempFolder;
using testing::Ticks;

// A hand of the run: the cards dealt, the stake and the holds the player
// draws with. The cards drawn are known too, and none of them is dealt next,
// as the machine never deals a card the table showed last.
struct PlayedHand {
    const char* name;
    const char* dealt;
    int stake;
    std::function<int(const HoldValues&)> choose;
};

// The hold that gives up least without being worth the best.
int CheapestMistake(const HoldValues& values) {
    for (const HoldValue& hold : values.holds)
        if (hold.scaled < values.holds[0].scaled) return hold.marks;
    return values.holds[0].marks;
}

const PlayedHand kRun[] = {
    {"the cheapest mistake", "KS QS 5D 9H 2C", 20, CheapestMistake},
    {"the best hold", "AS AC 5D 9H 2C", 10, [](const HoldValues& v) { return v.holds[0].marks; }},
    {"everything thrown away", "3S 3C 5D 9H 2C", 5, [](const HoldValues&) { return 0; }},
};
constexpr Whole kDrawn[] = {43, 45, 46, 47, 49};  // 4♥ 6♥ 7♥ 8♥ 10♥

// A machine started on a folder of its own with the journal the program keeps.
struct JournaledMachine {
    TempFolder folder;
    std::ostringstream events;
    ScriptedPlatform platform{events};
    Machine m;
    Journal journal;

    JournaledMachine() {
        platform.rng = SplitMix64{1};
        m.platform = &platform;
        m.saveFolder = folder.path;
        StartWithJournal(journal, m);
    }
};

// Deals the hand, draws with its holds once the trainer knows their worth,
// and plays the game to its end (a win collected).
void Play(GameWindow& window, JournaledMachine& j, const PlayedHand& hand, int marks) {
    const HandCards dealt = Parsed(hand.dealt);
    QueueCards(j.platform, {dealt.begin(), dealt.end()});
    for (int i = 0; i < hand.stake; ++i)
        SendKey(window, Qt::Key_Space, " ");
    SendKey(window, Qt::Key_Return, "\r");
    Ticks(window, 60);
    ASSERT_EQ(HandCardsOf(j.m.state), dealt);
    TrainerPanel& panel = PanelOf(window);
    ASSERT_TRUE(PanelSays(panel, "expected return a unit staked"))
        << panel.accessibleDescription().toStdString();
    for (int p = 1; p <= 5; ++p)
        if (Marked(KeptMarks(j.m.state), p) != Marked(marks, p))
            SendKey(window, static_cast<Qt::Key>(Qt::Key_1 + p - 1), QString::number(p));
    window.Tick();
    ASSERT_EQ(KeptMarks(j.m.state), marks);
    QueueCards(j.platform, {std::begin(kDrawn),
                            std::begin(kDrawn) + 5 - std::popcount(static_cast<unsigned>(marks))});
    SendKey(window, Qt::Key_Return, "\r");
    Ticks(window, 120);
    SendKey(window, Qt::Key_Backspace);
    Ticks(window, 3000);
    SendKey(window, Qt::Key_Backspace);
    Ticks(window, 3000);
}

struct Row {
    HoldMarks held, best, suggested;
    Money stake;
    std::string cost;
    double costInCredits;
    bool mistake, major;
    std::int64_t game;
    bool operator==(const Row&) const = default;
};

void PrintTo(const Row& r, std::ostream* out) {
    *out << MarksText(r.held) << " best " << MarksText(r.best) << " machine "
         << MarksText(r.suggested) << " stake " << r.stake << " cost " << r.cost << " ("
         << r.costInCredits << " credits)" << (r.mistake ? " mistake" : "")
         << (r.major ? " major" : "") << " game " << r.game;
}

std::vector<Row> RowsIn(Database& db) {
    Statement read(db,
                   "SELECT held, best, suggested, stake, cost_per_unit, cost_credits, mistake, "
                   "major, coalesce(game_id, 0) FROM judged_hands ORDER BY id");
    std::vector<Row> rows;
    while (read.Step())
        rows.push_back({ParseMarks(read.Text(0)), ParseMarks(read.Text(1)),
                        ParseMarks(read.Text(2)), read.Integer(3), read.Text(4), read.Real(5),
                        read.Integer(6) != 0, read.Integer(7) != 0, read.Integer(8)});
    return rows;
}

QString MeterValue(const Meters& meters, const char* name) {
    for (const MeterLine& line : MeterLines(meters))
        if (line.name == name) return line.value;
    return "(no line " + QString(name) + ")";
}

TEST(JudgedHandsWindow, EachVerdictIsKeptAndTheAllTimeGradeAddsThemUp) {
    SaveTrainerMode(TrainerMode::Coach);
    const double majorLine = LoadMajorMistakeLine();
    JournaledMachine j;
    std::vector<Row> expected;
    mpq_class best = 0, kept = 0;
    QString thisRun;
    {
        GameWindow window(j.m, std::move(j.journal));
        window.show();
        for (const PlayedHand& hand : kRun) {
            SCOPED_TRACE(hand.name);
            const HoldValues values = ValueHolds(Parsed(hand.dealt), hand.stake);
            const int marks = hand.choose(values);
            Play(window, j, hand, marks);
            const Fraction cost = CostAgainstBest(values, marks);
            const std::int64_t game = static_cast<std::int64_t>(expected.size()) + 1;
            expected.push_back({marks, values.holds[0].marks, values.suggested, hand.stake,
                                FractionText(cost), ToDouble(cost) * hand.stake, cost.numerator > 0,
                                ToDouble(cost) > majorLine, game});
            best += Exact(values.holds[0].perUnit) * hand.stake;
            kept += Exact(WorthOf(values, marks)) * hand.stake;
        }
        thisRun = PanelOf(window).accessibleDescription();
        window.FlushJournal();
    }
    SaveTrainerMode(TrainerMode::Off);
    ASSERT_EQ(expected[0].major, false) << "the cheapest mistake is a minor one";
    ASSERT_EQ(expected[2].major, true) << "throwing a pair away is a major mistake";

    Database db(JournalPath(j.folder.path), true);
    const std::vector<Row> rows = RowsIn(db);
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_NEAR(rows[i].costInCredits, expected[i].costInCredits, 1e-9) << kRun[i].name;
        Row row = rows[i];
        row.costInCredits = expected[i].costInCredits;
        EXPECT_EQ(row, expected[i]) << kRun[i].name;
    }
    EXPECT_EQ(ReadRecentGames(db).size(), expected.size());

    const Meters meters = ReadMeters(db);
    EXPECT_EQ(meters.grade.handsJudged, 3);
    EXPECT_EQ(meters.grade.mistakes, 2);
    EXPECT_EQ(meters.grade.majorMistakes, 1);
    ASSERT_TRUE(ReturnKept(meters.grade));
    EXPECT_NEAR(*ReturnKept(meters.grade), mpq_class(kept / best).get_d(), 1e-12);
    const QString percent = QString::number(100 * mpq_class(kept / best).get_d(), 'f', 2) + "%";
    EXPECT_EQ(MeterValue(meters, "Return kept by your holds"), percent);
    EXPECT_EQ(MeterValue(meters, "Hands judged by the trainer"), "3");
    EXPECT_EQ(MeterValue(meters, "Minor mistakes"), "1");
    EXPECT_EQ(MeterValue(meters, "Major mistakes"), "1");
    EXPECT_EQ(MeterValue(meters, "Credits given up"),
              QString::number(expected[0].costInCredits + expected[2].costInCredits, 'f', 2));
    EXPECT_TRUE(thisRun.contains("THIS RUN " + percent + " 2 mistakes in 3 hands, 1 major"))
        << "the run's line is the same grade: " << thisRun.toStdString();
}

// What a drill must leave as it found it: the machine, its save file, and the
// journal's games, judged hands and meters.
struct GameAsItWas {
    GameState state;
    std::string save;
    std::vector<GameRecord> games;
    std::vector<JudgedHand> judged;
    Meters meters;
    bool operator==(const GameAsItWas&) const = default;
};

GameAsItWas Snapshot(GameWindow& window, JournaledMachine& j) {
    window.FlushJournal();
    Database db(JournalPath(j.folder.path), true);
    return {j.m.state, testing::FileBytes(SaveFilePath(j.m)), ReadRecentGames(db),
            ReadLatestJudgedHands(db, 100), ReadMeters(db)};
}

// D between hands deals the costliest mistake again on the practice table;
// the drill plays its hands and judges them while the game waits, and D
// leaves it with nothing of the game changed.
TEST(DrillWindow, DealsTheMistakesAgainAndLeavesTheGameAsItWas) {
    SaveTrainerMode(TrainerMode::Coach);
    JournaledMachine j;
    GameWindow window(j.m, std::move(j.journal));
    window.show();
    for (const PlayedHand& hand : kRun)
        Play(window, j, hand, hand.choose(ValueHolds(Parsed(hand.dealt), hand.stake)));
    SaveTrainerMode(TrainerMode::Off);
    const GameAsItWas before = Snapshot(window, j);

    SendKey(window, Qt::Key_D, "d");
    DrillPage* drill = testing::ChildWidgets<DrillPage>(window).front();
    ASSERT_TRUE(drill->isVisible());
    EXPECT_EQ(drill->geometry(), QRect(0, 0, kCanvasPixelsWide, kCanvasPixelsHigh))
        << "over the whole screen, as the other pages";
    EXPECT_EQ(drill->Table().table, Parsed("3S 3C 5D 9H 2C")) << "the costliest mistake first";
    EXPECT_EQ(drill->Table().hands.size(), 3u) << "the two mistakes, then the hand held right";
    SendKey(window, Qt::Key_1, "1");
    SendKey(window, Qt::Key_2, "2");
    SendKey(window, Qt::Key_Return, "\r");
    Ticks(window, 50);
    SendKey(window, Qt::Key_Return, "\r");
    EXPECT_EQ(drill->Table().table, Parsed("KS QS 5D 9H 2C"));
    SendKey(window, Qt::Key_Return, "\r");
    ASSERT_EQ(drill->Table().score.handsJudged, 2);
    SendKey(window, Qt::Key_D, "d");
    EXPECT_FALSE(drill->isVisible());
    EXPECT_TRUE(Snapshot(window, j) == before);
}

// With no hand judged the page has no grade to show, rather than a perfect one.
TEST(JudgedHandsWindow, TheMetersPageShowsNoGradeBeforeAnyHandIsJudged) {
    EXPECT_EQ(MeterValue(Meters{}, "Return kept by your holds"), "-");
    EXPECT_EQ(MeterValue(Meters{}, "Minor mistakes"), "0");
    EXPECT_EQ(MeterValue(Meters{}, "Major mistakes"), "0");
}

}  // namespace
}  // namespace quibo
