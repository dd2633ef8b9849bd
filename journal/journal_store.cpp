#include "journal/journal_store.h"

#include "journal/fold.h"

namespace quibo {

namespace {

void SaveCheckpoint(Database& db, std::int64_t runId, const Checkpoint& c) {
    Statement upsert(db,
                     "INSERT INTO checkpoints (run_id, time, credit, w_pool, history) "
                     "VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT (run_id) DO UPDATE SET "
                     "time = ?2, credit = ?3, w_pool = ?4, history = ?5");
    upsert.Bind(1, runId).Bind(2, c.time).Bind(3, c.credit).Bind(4, c.wPool);
    upsert.Bind(5, HistoryText(c.history)).Run();
}

void InsertDoubleUps(Database& db, std::int64_t gameId, const GameRecord& game) {
    Statement insert(db,
                     "INSERT INTO double_ups (game_id, seq, key, guess, card, outcome, risk, "
                     "stake_after) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    for (std::size_t i = 0; i < game.doubleUps.size(); ++i) {
        const DoubleUpRecord& d = game.doubleUps[i];
        insert.Bind(1, gameId).Bind(2, static_cast<std::int64_t>(i + 1)).Bind(3, d.key);
        insert.Bind(4, d.guess).Bind(5, d.card).Bind(6, d.outcome).Bind(7, d.risk);
        insert.Bind(8, d.stakeAfter).Run();
        insert.Reset();
    }
}

}  // namespace

std::int64_t InsertRun(Database& db, JournalTime time, const Checkpoint& start) {
    Transaction transaction(db);
    Statement insert(db, "INSERT INTO runs (started) VALUES (?)");
    insert.Bind(1, time).Run();
    std::int64_t runId = db.LastInsertId();
    SaveCheckpoint(db, runId, start);
    transaction.Commit();
    return runId;
}

void EndRun(Database& db, std::int64_t runId, std::optional<JournalTime> time,
            std::string_view ending) {
    Statement update(db, "UPDATE runs SET ended = ?, ending = ? WHERE id = ?");
    if (time)
        update.Bind(1, *time);
    else
        update.BindNull(1);
    update.Bind(2, ending).Bind(3, runId).Run();
}

std::int64_t InsertGame(Database& db, std::int64_t runId, const GameRecord& g,
                        const Checkpoint& after, std::int64_t gamesKept) {
    Transaction transaction(db);
    Statement insert(db,
                     "INSERT INTO games (run_id, time, stake, credit_before, dealt, suggested, "
                     "held, final, hand_class, win, bonus, n_pool_award, w_pool_award, collected, "
                     "credit_after, w_pool_after, history_after, complete) VALUES (?, ?, ?, ?, ?, "
                     "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    insert.Bind(1, runId).Bind(2, g.time).Bind(3, g.stake).Bind(4, g.creditBefore);
    insert.Bind(5, CardsText(g.dealt)).Bind(6, MarksText(g.suggested)).Bind(7, MarksText(g.held));
    insert.Bind(8, CardsText(g.final)).Bind(9, g.handClass).Bind(10, g.win).Bind(11, g.bonus);
    insert.Bind(12, g.nPoolAward).Bind(13, g.wPoolAward).Bind(14, g.collected);
    insert.Bind(15, g.creditAfter).Bind(16, g.wPoolAfter).Bind(17, HistoryText(g.historyAfter));
    insert.Bind(18, std::int64_t{g.complete ? 1 : 0}).Run();
    std::int64_t gameId = db.LastInsertId();
    InsertDoubleUps(db, gameId, g);
    SaveCheckpoint(db, runId, after);
    FoldOldGames(db, gameId, gamesKept);
    transaction.Commit();
    return gameId;
}

void InsertTopUp(Database& db, std::int64_t runId, JournalTime time, Money amount,
                 const Checkpoint& after) {
    Transaction transaction(db);
    Statement insert(db, "INSERT INTO top_ups (run_id, time, amount) VALUES (?, ?, ?)");
    insert.Bind(1, runId).Bind(2, time).Bind(3, amount).Run();
    SaveCheckpoint(db, runId, after);
    transaction.Commit();
}

std::optional<UnendedRun> FindUnendedRun(Database& db) {
    Statement find(db,
                   "SELECT r.id, c.time, c.credit, c.w_pool, c.history FROM runs r "
                   "JOIN checkpoints c ON c.run_id = r.id WHERE r.ending = 'running' "
                   "ORDER BY r.id DESC LIMIT 1");
    if (!find.Step()) return std::nullopt;
    return UnendedRun{
        find.Integer(0),
        {find.Integer(1), find.Integer(2), find.Integer(3), ParseHistory(find.Text(4))}};
}

}  // namespace quibo
