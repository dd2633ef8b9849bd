// Strategy charts: how a hold is named, which hold a chart keeps, and the
// derivation's own sums against the analyzer's exact count.
#include <gtest/gtest.h>

#include "built_in_charts.h"
#include "core/game_facts.h"
#include "exact_hands.h"
#include "tools/analyze/analyze.h"
#include "tools/eval.h"
#include "tools/strategy/chart_search.h"
#include "trainer/chart_words.h"
#include "trainer/strategy_chart.h"

namespace quibo {
namespace {

TEST(HoldPattern, NamesWhatTheKeptCardsMakeAJokerCountingAsAnyCard) {
    struct Case {
        const char* hand;
        const char* marks;
        const char* line;
    };
    const Case cases[] = {
        {"Jk 5S 6S 7S 2D", "11110", "4 to a straight flush (3 ways, 1 high)"},
        {"AS 2S 3S 4S 9D", "11110", "4 to a straight flush (1 way, 1 high)"},
        {"AS KS QS JS 9D", "11110", "4 to a straight flush (1 way, 4 high)"},
        {"2S 3C 4D 5H 9S", "11110", "4 to a straight (2 ways, 0 high)"},
        {"2S 7S 9S KS 4D", "11110", "4 to a flush (3 high)"},
        {"8S 8C 8D 2H 5S", "11100", "three eights"},
        {"Jk 8C 8D 2H 5S", "11100", "three of a kind"},  // no real eights full to be had
        {"8S 8C 3D 3H KS", "11110", "two pairs with eights"},
        {"Jk KC 4D 2H 9S", "11000", "a high pair (7 to ace)"},
        {"Jk 4C 9D 2H KS", "11000", "a low pair (2 to 6)"},
        {"Jk Jk 3C 9D KH", "11000", "2 jokers alone"},
        {"9S 4C 2D 6H KS", "10000", "a high card (7 to ace) in 5 straights"},
        {"9S 4C 2D 6H KS", "00001", "a high card (7 to ace) in 2 straights"},
        {"KS 7C 2D 3H 4S", "11000", "2 high cards"},
        {"2S 2C 5D 9H KS", "11100", "other cards"},
        {"AS KS QS JS 10S", "11111", "keep all five: a straight flush"},
        {"Jk 8C 8D 8H 2S", "11111", "keep all five: four of a kind"},
        {"3S 3C 4D 4H 9S", "00000", "nothing: draw five new cards"},
    };
    for (const Case& c : cases) {
        const HandCards cards = testing::Parsed(c.hand);
        const int marks = ParseMarks(c.marks);
        EXPECT_EQ(ChartLineText(PatternOf(KeptCardsOf(cards, marks))), c.line)
            << c.hand << " " << c.marks;
    }
}

TEST(HoldPattern, OpenFormsMatchEveryDrawOfTheirKind) {
    const HoldPattern draw = PatternOf(KeptCardsOf(testing::Parsed("Jk 5S 6S 7S 2D"), 0b01111));
    const PatternForms forms = FormsOf(draw);
    ASSERT_EQ(forms.count, 4);
    EXPECT_EQ(forms.forms[0], draw);
    const char* expected[] = {"4 to a straight flush (3 ways, 1 high)",
                              "4 to a straight flush (1 high)", "4 to a straight flush (3 ways)",
                              "4 to a straight flush"};
    std::vector<std::string> names;
    for (int f = 0; f < forms.count; ++f)
        names.push_back(ChartLineText(forms.forms[f]));
    EXPECT_EQ(names, std::vector<std::string>(std::begin(expected), std::end(expected)));
    for (int f = 0; f < forms.count; ++f)
        EXPECT_EQ(PatternFromId(PatternId(forms.forms[f])), forms.forms[f]);
}

// The chart built in for stake 1 on hands a player meets, one where it is
// not the best hold among them.
TEST(StrategyChart, KeepsTheHoldOfTheHighestLineTheHandOffers) {
    struct Case {
        const char* hand;
        const char* kept;
        const char* line;
    };
    const Case cases[] = {
        {"Jk 5S 6S 7S 7D", "11110", "4 to a straight flush (3 ways)"},
        {"AS KS QS JS 9D", "11110", "4 to a straight flush (1 way)"},
        {"Jk Jk Jk Jk 5C", "11110", "4 jokers alone"},
        {"8S 8C 8D 2H 5S", "11100", "three eights"},
        {"3S 3C 4D 4H 9S", "11110", "two pairs"},
        {"7S 7H 2D 4C 9S", "11000", "a high pair (7 to ace)"},
        {"Jk Jk 3C 9D KH", "11000", "2 jokers alone"},
        {"2S 7S 9S KS 4D", "11110", "4 to a flush"},
        {"2S 3C 4D 5H 9S", "11110", "4 to a straight (2 ways)"},
        {"KS 9H 5D 3C 2S", "01000", "a high card (7 to ace) in 5 straights"},
        {"2S 5S 6S 2C Jk", "11101", "4 to a straight flush (0 high)"},  // the best keeps the pair
    };
    const StrategyChart chart{BuiltInChartFor(1).lines};
    for (const Case& c : cases) {
        const HandCards cards = testing::Parsed(c.hand);
        const auto hold = ChartHoldOf(chart, cards, ValueHolds(cards, 1));
        ASSERT_TRUE(hold) << c.hand;
        EXPECT_EQ(MarksText(hold->marks), c.kept) << c.hand;
        EXPECT_EQ(ChartLineText(chart.lines[hold->line]), c.line) << c.hand;
    }
}

TEST(StrategyChart, NamesNoHoldOfAHandItHasNoLineFor) {
    const StrategyChart chart{
        {PatternId(PatternOf(KeptCardsOf(testing::Parsed("8S 8C 8D 2H 5S"), 0b00111)))}};
    const HandCards cards = testing::Parsed("2S 7S 9S KS 4D");
    EXPECT_FALSE(ChartHoldOf(chart, cards, ValueHolds(cards, 1)));
}

// The search sums the chart's return in floating point from its own record
// of which hold each hand keeps; the analyzer counts it exactly through the
// chart's own choice. They agree when both keep the same holds, on the full
// deck (suit orbits) and on a small one, at any thread count.
TEST(ChartDerivation, ItsOwnSumsAgreeWithTheExactCount) {
    using namespace analyze;
    struct Case {
        Deck deck;
        int stake, lines;
    };
    const Case cases[] = {{{1, 2, 3, 4, 5, 8, 21, 34, 40, 52}, 20, 8}, {FullDeck(), 1, 40}};
    for (const Case& c : cases) {
        const FinalHandTables tables(c.deck, 2);
        const DerivedChart one = DeriveChart(tables, c.deck, {c.stake, 1, c.lines});
        const DerivedChart two = DeriveChart(tables, c.deck, {c.stake, 2, c.lines});
        EXPECT_EQ(one.chart.lines, two.chart.lines);
        EXPECT_LE(one.chart.lines.size(), static_cast<std::size_t>(c.lines));
        AnalyzeOptions options;
        options.deck = c.deck;
        options.stake = c.stake;
        options.threads = 2;
        options.strategy = Strategy::Chart;
        options.chart = &one.chart;
        EXPECT_NEAR(Analyze(options, tables).returnToPlayer.get_d(), one.chartReturn, 1e-12);
        options.strategy = Strategy::Optimal;
        EXPECT_NEAR(Analyze(options, tables).returnToPlayer.get_d(), one.bestReturn, 1e-12);
    }
}

}  // namespace
}  // namespace quibo
