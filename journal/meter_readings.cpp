/*
 * Builds the operator's meter list from a Meters value in one fixed order: coin in and out, game
 * counts and hand wins, one win count per pay-table row, then double-ups, pools, bonus, operator
 * credit, runs, time played, folded games and the trainer's grade. Each reading pairs a lettered
 * name (context "Meters") with a JSON key, a unit and a value variant. MeterValueText then turns
 * any reading into printed text according to its unit.
 */
#include "journal/meter_readings.h"

#include <cstdio>

#include "core/hand_class.h"
#include "core/lettered.h"

namespace quibo {

namespace {

// Each row's meter: its name, from the pay table's own row names.
constexpr const char* kRowWinNames[kPayRowCount + 1] = {
    "",
    LETTERED("Meters", "Wins on 7 better"),
    LETTERED("Meters", "Wins on two pairs"),
    LETTERED("Meters", "Wins on 3 of a kind"),
    LETTERED("Meters", "Wins on straight"),
    LETTERED("Meters", "Wins on flush"),
    LETTERED("Meters", "Wins on full house"),
    LETTERED("Meters", "Wins on 4 of a kind"),
    LETTERED("Meters", "Wins on str.flush"),
    LETTERED("Meters", "Wins on 5 of a kind"),
    LETTERED("Meters", "Wins on royal flush"),
    LETTERED("Meters", "Wins on five bars"),
};

// The key follows the row's index, not its name: row 3 gives "winsOnRow3".
std::string RowKey(int row) {
    return "winsOnRow" + std::to_string(row);
}

// Writes into a fixed 64-byte buffer; snprintf truncates anything longer instead of overrunning
// it.
std::string Formatted(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

// The list is built in three stages so the per-row readings sit between "Won by hands" and the
// double-up readings.
std::vector<MeterReading> MeterReadings(const Meters& m) {
    const GradeTotals& g = m.grade;
    std::vector<MeterReading> readings = {
        {LETTERED("Meters", "Coin in"), "coinIn", MeterUnit::Credits, m.staked},
        {LETTERED("Meters", "Coin out"), "coinOut", MeterUnit::Credits, m.collected},
        {LETTERED("Meters", "Games played"), "gamesPlayed", MeterUnit::Count, m.games},
        {LETTERED("Meters", "Games played since this start"), "gamesThisStart", MeterUnit::Count,
         m.gamesThisRun},
        {LETTERED("Meters", "Won by hands"), "wonByHands", MeterUnit::Credits, m.won},
    };
    // Starts at 1 because index 0 of rowWins and of kRowWinNames is unused; both arrays hold
    // kPayRowCount + 1 slots indexed by row.
    for (int row = 1; row <= kPayRowCount; ++row)
        readings.push_back({kRowWinNames[row], RowKey(row), MeterUnit::Count,
                            m.rowWins[static_cast<std::size_t>(row)]});
    // Minor mistakes are derived as all mistakes less the major ones: 7 mistakes with 2 major
    // gives 5. The return-kept reading holds monostate, shown as "-", until ReturnKept has a
    // value.
    const std::vector<MeterReading> rest = {
        {LETTERED("Meters", "Double-ups won"), "doubleUpsWon", MeterUnit::Count, m.doubleUpsWon},
        {LETTERED("Meters", "Double-up wins, amount"), "doubleUpWinsAmount", MeterUnit::Credits,
         m.doubleUpWonAmount},
        {LETTERED("Meters", "Double-ups lost"), "doubleUpsLost", MeterUnit::Count, m.doubleUpsLost},
        {LETTERED("Meters", "Double-up losses, amount"), "doubleUpLossesAmount", MeterUnit::Credits,
         m.doubleUpLostAmount},
        {LETTERED("Meters", "N pool hits"), "nPoolHits", MeterUnit::Count, m.nPoolHits},
        {LETTERED("Meters", "N pool paid"), "nPoolPaid", MeterUnit::Credits, m.nPoolPaid},
        {LETTERED("Meters", "W pool hits"), "wPoolHits", MeterUnit::Count, m.wPoolHits},
        {LETTERED("Meters", "W pool paid"), "wPoolPaid", MeterUnit::Credits, m.wPoolPaid},
        {LETTERED("Meters", "888 bonus hits"), "bonusHits", MeterUnit::Count, m.bonusHits},
        {LETTERED("Meters", "888 bonus paid"), "bonusPaid", MeterUnit::Credits, m.bonuses},
        {LETTERED("Meters", "Operator credit added"), "operatorCreditAdded", MeterUnit::Credits,
         m.operatorCredit},
        {LETTERED("Meters", "Runs"), "runs", MeterUnit::Count, m.runs},
        {LETTERED("Meters", "Time played"), "timePlayed", MeterUnit::Minutes, m.timePlayed},
        {LETTERED("Meters", "Games kept only in the totals"), "gamesFolded", MeterUnit::Count,
         m.gamesFolded},
        {LETTERED("Meters", "Return so far"), "returnSoFar", MeterUnit::Percent, ReturnSoFar(m)},
        {LETTERED("Meters", "Return kept by your holds"), "returnKept", MeterUnit::Percent,
         ReturnKept(g) ? MeterValue(*ReturnKept(g)) : MeterValue()},
        {LETTERED("Meters", "Hands judged by the trainer"), "handsJudged", MeterUnit::Count,
         g.handsJudged},
        {LETTERED("Meters", "Minor mistakes"), "minorMistakes", MeterUnit::Count,
         g.mistakes - g.majorMistakes},
        {LETTERED("Meters", "Major mistakes"), "majorMistakes", MeterUnit::Count, g.majorMistakes},
        {LETTERED("Meters", "Credits given up"), "creditsGivenUp", MeterUnit::CreditsPlaces,
         g.costInCredits},
    };
    // Appends the remaining readings after the row readings, which completes the fixed order.
    readings.insert(readings.end(), rest.begin(), rest.end());
    return readings;
}

// Unit decides the text: Minutes are held in milliseconds and divided by 60000 with truncation, so
// 150000 gives "2 min". A Percent share is multiplied by 100, so 0.9541 gives "95.41 %".
std::string MeterValueText(const MeterReading& reading) {
    if (std::holds_alternative<std::monostate>(reading.value)) return "-";
    if (const auto* whole = std::get_if<std::int64_t>(&reading.value)) {
        if (reading.unit == MeterUnit::Minutes) return std::to_string(*whole / 60000) + " min";
        return std::to_string(*whole);
    }
    // Past the two checks above, the variant can only hold a double.
    const double value = std::get<double>(reading.value);
    if (reading.unit == MeterUnit::Percent) return Formatted("%.2f %%", value * 100);
    return Formatted("%.2f", value);
}

}  // namespace quibo
