/*
 * Reads up to count games back from the journal, newest first, each with its double-ups in seq
 * order. Game columns are parsed field by field, with card, mark and history text converted to
 * arrays. The double-ups are then read in a second pass over the collected games.
 */
#include "journal/recall.h"

namespace quibo {

namespace {

// Appends in seq order; the column order matches DoubleUpRecord's field order.
void ReadDoubleUps(Database& db, GameRecord& g) {
    Statement read(db,
                   "SELECT key, guess, card, outcome, risk, stake_after FROM double_ups "
                   "WHERE game_id = ? ORDER BY seq");
    read.Bind(1, g.id);
    while (read.Step())
        g.doubleUps.push_back({static_cast<int>(read.Integer(0)), read.Text(1),
                               static_cast<Whole>(read.Integer(2)), read.Text(3), read.Integer(4),
                               read.Integer(5)});
}

}  // namespace

std::vector<GameRecord> ReadRecentGames(Database& db, std::int64_t count) {
    Statement read(db,
                   "SELECT id, time, stake, credit_before, dealt, suggested, held, final, "
                   "hand_class, win, bonus, n_pool_award, w_pool_award, collected, credit_after, "
                   "w_pool_after, history_after, complete, drawn, resumed, top_ups, w_pool_before, "
                   "history_before, double_up_card_before, w_pool_units_before "
                   "FROM games ORDER BY id DESC LIMIT ?");
    // Binds LIMIT to count; with ORDER BY id DESC, the newest game comes first.
    read.Bind(1, count);
    std::vector<GameRecord> games;
    while (read.Step()) {
        GameRecord g;
        g.id = read.Integer(0);
        g.time = read.Integer(1);
        g.stake = read.Integer(2);
        g.creditBefore = read.Integer(3);
        g.dealt = ParseCards(read.Text(4));
        g.suggested = ParseMarks(read.Text(5));
        g.held = ParseMarks(read.Text(6));
        g.final = ParseCards(read.Text(7));
        g.handClass = static_cast<Whole>(read.Integer(8));
        g.win = read.Integer(9);
        g.bonus = read.Integer(10);
        g.nPoolAward = read.Integer(11);
        g.wPoolAward = read.Integer(12);
        g.collected = read.Integer(13);
        g.creditAfter = read.Integer(14);
        g.wPoolAfter = read.Integer(15);
        g.historyAfter = ParseHistory(read.Text(16));
        g.complete = read.Integer(17) != 0;
        g.drawn = read.Integer(18) != 0;
        g.resumed = read.Integer(19) != 0;
        g.topUps = read.Integer(20);
        g.wPoolBefore = read.Integer(21);
        // A NULL history_before leaves tableBefore empty, and the double-up card and W pool units
        // columns are then not read.
        if (!read.IsNull(22))
            g.tableBefore =
                TableBefore{ParseHistory(read.Text(22)), static_cast<Whole>(read.Integer(23)),
                            static_cast<Whole>(read.Integer(24))};
        games.push_back(std::move(g));
    }
    // Runs one double-up query per game, only after the game statement has finished stepping.
    for (GameRecord& g : games)
        ReadDoubleUps(db, g);
    return games;
}

}  // namespace quibo
