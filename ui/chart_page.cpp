/*
 * Puts together the strategy chart page. ChartPageHtml takes the built-in chart for a stake and
 * adds a translated heading and explanation. It then lays the chart's lines out as a two-column
 * HTML table and ends with the chart's return. ChartPage shows that HTML over the game through
 * OverlayPage, and StakeInForce chooses the stake to open it for.
 */
#include "ui/chart_page.h"

#include <QCoreApplication>

#include "built_in_charts.h"
#include "core/game_facts.h"
#include "trainer/chart_words.h"
#include "ui/overlay_page.h"

namespace quibo {
namespace {

QString LineText(std::uint32_t pattern) {
    // Each English word or phrase goes through the ChartLine context, so ChartLineText assembles
    // the line from translated pieces.
    const Lettering letter = [](const char* english) {
        return QCoreApplication::translate("ChartLine", english).toStdString();
    };
    // Escaped after translation, since the page is HTML and a translated word could hold < or &.
    return QString::fromStdString(ChartLineText(pattern, letter)).toHtmlEscaped();
}

// Two columns, the first half of the lines down the left.
QString LinesTable(const std::vector<std::uint32_t>& lines) {
    const int count = static_cast<int>(lines.size());
    const int rows = (count + 1) / 2;
    auto cell = [&](int line) {
        // Past the last line, two empty cells keep every row at four cells.
        if (line >= count) return QString("<td></td><td></td>");
        // Lines are numbered from 1 on the page, though they are indexed from 0.
        return QString("<td width=4% align=right>%1.</td><td width=46%>&nbsp;%2</td>")
            .arg(line + 1)
            .arg(LineText(lines[line]));
    };
    QString table;
    for (int row = 0; row < rows; ++row)
        table += "<tr>" + cell(row) + cell(row + rows) + "</tr>";
    return QString("<table cellspacing=0 cellpadding=1 width=100%>%1</table>").arg(table);
}

}  // namespace

// When the chart pays the same per unit at every stake, the return is quoted at this stake;
// otherwise it is quoted at the stake its figures were worked out for.
QString ChartPageHtml(int stake) {
    const BuiltInChart& chart = BuiltInChartFor(stake);
    return QCoreApplication::translate("ChartPage", "<h2>Strategy chart, stake %1</h2>")
               .arg(stake) +
           QCoreApplication::translate(
               "ChartPage",
               "<p>Keep the cards of the highest line the hand offers; a joker counts as any "
               "card. When two holds share that line, keep the higher cards. A way is a "
               "straight the kept cards fit; a high card is 7 to ace.</p>") +
           LinesTable(chart.lines) +
           QCoreApplication::translate(
               "ChartPage",
               "<p><b>Return.</b> Played by this chart, the pay table returns %1 per credit "
               "staked at stake %2; the best hold of every hand returns %3.</p>")
               .arg(ReturnText(chart.chartReturn))
               .arg(chart.samePayPerUnit ? stake : chart.figuresStake)
               .arg(ReturnText(chart.bestReturn));
}

int StakeInForce(const GameState& s) {
    // While a hand is in play this is its own stake; between hands it is the last stake, or 1 when
    // lastStake is still 0.
    if (HandInPlay(s)) return static_cast<int>(s.stake);
    return s.lastStake > 0 ? static_cast<int>(s.lastStake) : 1;
}

ChartPage::ChartPage(QWidget* parent) : OverlayPage(parent, "Strategy chart") {}

void ChartPage::Open(int stake) {
    // The HTML is laid out before the page is shown, and raise puts it above its sibling widgets.
    LayOut(ChartPageHtml(stake));
    show();
    raise();
}

}  // namespace quibo
