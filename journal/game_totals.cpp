/*
 * Sums the game totals over games and double-ups up to an id, adds them into the single folded
 * row, and reads that row back into meters. One list, kGameTotalColumns, drives every query.
 * Because of that, the column order in each SQL statement matches the order in which values are
 * bound or read.
 */
#include "journal/game_totals.h"

#include <string>

namespace quibo {

namespace {

// Each total's sum, for the rows it is summed over; nothing summed is 0.
std::string SumsQuery(SummedRows rows) {
    std::string sums;
    for (const GameTotal& total : kGameTotalColumns)
        if (total.rows == rows)
            sums += (sums.empty() ? "" : ", ") + ("coalesce(" + std::string(total.sum) + ", 0)");
    return "SELECT " + sums +
           (rows == SummedRows::Games ? " FROM games WHERE id <= ?"
                                      : " FROM double_ups WHERE game_id <= ?");
}

// "a, b, c", or with a pattern "a = a + ?, b = b + ?": `$` stands for the name.
std::string EachColumn(std::string_view pattern) {
    std::string list;
    for (const GameTotal& total : kGameTotalColumns) {
        if (!list.empty()) list += ", ";
        for (char c : pattern)
            list += c == '$' ? std::string(total.column) : std::string(1, c);
    }
    return list;
}

}  // namespace

Meters SumGames(Database& db, std::int64_t upToId) {
    Meters m;
    for (SummedRows rows : {SummedRows::Games, SummedRows::DoubleUps}) {
        Statement sums(db, SumsQuery(rows));
        sums.Bind(1, upToId).Step();
        int column = 0;
        for (const GameTotal& total : kGameTotalColumns)
            if (total.rows == rows) MeterOf(m, total) = sums.Integer(column++);
    }
    return m;
}

static_assert(kGameTotalColumns[0].meter == &Meters::games, "the folded games are read first");

void AddFolded(Database& db, Meters& m) {
    // The query text is built once, on first use.
    static const std::string kQuery = "SELECT " + EachColumn("$") + " FROM folded WHERE id = 1";
    Statement folded(db, kQuery);
    // With no folded row, the meters stay as they were summed.
    if (!folded.Step()) return;
    for (std::size_t i = 0; i < kGameTotalColumns.size(); ++i)
        MeterOf(m, kGameTotalColumns[i]) += folded.Integer(static_cast<int>(i));
    // Column 0 is the games total, as the assertion above checks, so gamesFolded receives the
    // number of folded games.
    m.gamesFolded = folded.Integer(0);
}

void FoldTotals(Database& db, const Meters& totals) {
    static const std::string kQuery =
        "UPDATE folded SET " + EachColumn("$ = $ + ?") + " WHERE id = 1";
    Statement add(db, kQuery);
    for (std::size_t i = 0; i < kGameTotalColumns.size(); ++i)
        add.Bind(static_cast<int>(i + 1), MeterOf(totals, kGameTotalColumns[i]));
    add.Run();
}

}  // namespace quibo
