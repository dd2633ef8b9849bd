// The statistics page in the game window: S (or the STATS button) opens it
// over the table with the journal's games in its charts; any key or a click
// closes it, and neither the opening key nor the closing one reaches the
// machine.
#include <gtest/gtest.h>

#include <QBoxPlotSeries>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTest>
#include <sstream>
#include <vector>

#include "chart_series.h"
#include "core/hand_class.h"
#include "journal/journal.h"
#include "journaled_window.h"
#include "qt_test_helpers.h"
#include "test_machine.h"
#include "ui/statistics_page.h"

namespace quibo {
namespace {

using testing::JournaledWindow;
using testing::SendKey;
using testing::SeriesOf;
using testing::Ticks;

StatisticsPage& PageOf(JournaledWindow& w) {
    return *testing::ChildWidgets<StatisticsPage>(*w.window).front();
}

TEST(StatisticsWindow, SShowsTheRecordedGamesInItsCharts) {
    JournaledWindow w;
    w.PlayHand();
    w.PlayHand();
    const Money credit = w.m.state.credit;
    w.window->FlushJournal();

    SendKey(*w.window, Qt::Key_S, "s");
    StatisticsPage& page = PageOf(w);
    ASSERT_TRUE(page.isVisible());
    EXPECT_TRUE(page.accessibleDescription().contains("2 games recorded, 2 played out"))
        << page.accessibleDescription().toStdString();
    ASSERT_EQ(page.Charts().size(), 3u);
    const QChart& classes = *page.Charts()[0];
    const QChart& creditChart = *page.Charts()[1];
    const QChart& returns = *page.Charts()[2];

    ASSERT_EQ(SeriesOf<QBoxPlotSeries>(classes).size(), 1u);
    EXPECT_EQ(SeriesOf<QBoxPlotSeries>(classes).front()->count(), kHandClassCount);
    // Two hands in at most two classes, each a share of the two.
    double shares = 0;
    for (const QPointF& dot : SeriesOf<QScatterSeries>(classes).front()->points())
        shares += dot.y();
    EXPECT_DOUBLE_EQ(shares, 100);

    const QList<QPointF> credits = SeriesOf<QLineSeries>(creditChart).front()->points();
    ASSERT_EQ(credits.size(), 2);
    EXPECT_EQ(credits.back().y(), static_cast<double>(credit));

    const std::vector<QLineSeries*> lines = SeriesOf<QLineSeries>(returns);
    ASSERT_EQ(lines.size(), 2u) << "the expected return and the player's";
    EXPECT_EQ(lines[1]->count(), 2);
    EXPECT_EQ(returns.series().size(), 3) << "and the band round the expected return";
}

// Whatever closes the page goes no further: the machine is as it was after
// the hand, its count of keys included.
TEST(StatisticsWindow, AnyKeyOrAClickClosesItAndNoneReachesTheMachine) {
    const std::pair<Qt::Key, const char*> closingKeys[] = {
        {Qt::Key_Space, " "},    {Qt::Key_Return, "\r"}, {Qt::Key_1, "1"}, {Qt::Key_Escape, ""},
        {Qt::Key_Backspace, ""}, {Qt::Key_S, "s"},       {Qt::Key_F1, ""}, {Qt::Key_F2, ""},
    };
    JournaledWindow w;
    w.PlayHand();
    const GameState before = w.m.state;
    StatisticsPage& page = PageOf(w);
    for (const auto& [key, text] : closingKeys) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        SendKey(*w.window, Qt::Key_S, "s");
        ASSERT_TRUE(page.isVisible());
        SendKey(*w.window, key, text);
        EXPECT_FALSE(page.isVisible());
        EXPECT_TRUE(w.m.state == before);
    }
    SendKey(*w.window, Qt::Key_S, "s");
    QTest::mouseClick(&page, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_FALSE(page.isVisible());
    EXPECT_TRUE(w.m.state == before);
}

// A run without a journal still opens the page, which says why it is empty.
TEST(StatisticsWindow, WithoutAJournalThePageSaysSo) {
    testing::TestMachine t;
    GameWindow window(t.m);
    window.show();
    SendKey(window, Qt::Key_S, "s");
    StatisticsPage& page = *testing::ChildWidgets<StatisticsPage>(window).front();
    ASSERT_TRUE(page.isVisible());
    EXPECT_TRUE(page.accessibleDescription().contains("not available"));
    ASSERT_EQ(page.Charts().size(), 3u);
    EXPECT_EQ(t.m.state.keyCount, 0);
}

}  // namespace
}  // namespace quibo
