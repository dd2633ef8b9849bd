/*
 * Writes the run's rows to the journal through prepared statements and reads the newest run back
 * at the next start. InsertRun opens a run with its first checkpoint. WriteStep appends one step's
 * judged hands, games, findings, top-ups, checkpoint, events, lockout and run totals. Both writers
 * hold a Transaction and commit only at the end, so a throw from any statement leaves nothing of
 * the call behind. The helpers in the anonymous namespace run inside those transactions and use
 * LastInsertId of the same connection to tie child rows to their parent.
 */
#include "journal/journal_store.h"

#include "journal/fold.h"

namespace quibo {

namespace {

// One checkpoint row per run: a conflict on run_id turns a later save into an update of that row.
// The update leaves the save column alone, so the fingerprint InsertRun writes survives every
// later checkpoint.
void SaveCheckpoint(Database& db, std::int64_t runId, const Checkpoint& c) {
    Statement upsert(
        db,
        "INSERT INTO checkpoints (run_id, time, credit, w_pool, history, hand, machine) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7) ON CONFLICT (run_id) DO UPDATE SET "
        "time = ?2, credit = ?3, w_pool = ?4, history = ?5, hand = ?6, machine = ?7");
    upsert.Bind(1, runId).Bind(2, c.time).Bind(3, c.credit).Bind(4, c.wPool);
    upsert.Bind(5, HistoryText(c.history)).Bind(6, std::int64_t{c.hand}).Bind(7, c.machine).Run();
}

void InsertDoubleUps(Database& db, std::int64_t gameId, const GameRecord& game) {
    Statement insert(db,
                     "INSERT INTO double_ups (game_id, seq, key, guess, card, outcome, risk, "
                     "stake_after) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    // Double-ups are numbered from 1 in their order in the record, so the third gets seq 3; Reset
    // lets the one prepared statement run again for the next row.
    for (std::size_t i = 0; i < game.doubleUps.size(); ++i) {
        const DoubleUpRecord& d = game.doubleUps[i];
        insert.Bind(1, gameId).Bind(2, static_cast<std::int64_t>(i + 1)).Bind(3, d.key);
        insert.Bind(4, d.guess).Bind(5, d.card).Bind(6, d.outcome).Bind(7, d.risk);
        insert.Bind(8, d.stakeAfter).Run();
        insert.Reset();
    }
}

void InsertFindings(Database& db, std::int64_t gameId, JournalTime time,
                    const std::vector<AuditFinding>& findings) {
    Statement insert(db,
                     "INSERT INTO audit_findings (game_id, time, what, expected, found) "
                     "VALUES (?, ?, ?, ?, ?)");
    for (const AuditFinding& f : findings) {
        insert.Bind(1, gameId).Bind(2, time).Bind(3, f.what).Bind(4, f.expected);
        insert.Bind(5, f.found).Run();
        insert.Reset();
    }
}

std::int64_t InsertGame(Database& db, std::int64_t runId, const GameRecord& g) {
    Statement insert(db,
                     "INSERT INTO games (run_id, time, stake, credit_before, dealt, suggested, "
                     "held, final, hand_class, win, bonus, n_pool_award, w_pool_award, collected, "
                     "credit_after, w_pool_after, history_after, complete, drawn, resumed, "
                     "top_ups, w_pool_before, history_before, double_up_card_before, "
                     "w_pool_units_before) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                     "?, ?, ?, ?, ?, ?, ?, ?, ?)");
    insert.Bind(1, runId).Bind(2, g.time).Bind(3, g.stake).Bind(4, g.creditBefore);
    insert.Bind(5, CardsText(g.dealt)).Bind(6, MarksText(g.suggested)).Bind(7, MarksText(g.held));
    // A game that never reached the draw stores an empty text as its final hand.
    insert.Bind(8, g.drawn ? CardsText(g.final) : "").Bind(9, g.handClass).Bind(10, g.win);
    insert.Bind(11, g.bonus).Bind(12, g.nPoolAward).Bind(13, g.wPoolAward).Bind(14, g.collected);
    insert.Bind(15, g.creditAfter).Bind(16, g.wPoolAfter).Bind(17, HistoryText(g.historyAfter));
    insert.Bind(18, std::int64_t{g.complete}).Bind(19, std::int64_t{g.drawn});
    insert.Bind(20, std::int64_t{g.resumed}).Bind(21, g.topUps).Bind(22, g.wPoolBefore);
    // A game without a table before stores NULL in all three of those columns.
    if (const std::optional<TableBefore>& table = g.tableBefore) {
        insert.Bind(23, HistoryText(table->history)).Bind(24, table->doubleUpCard);
        insert.Bind(25, table->wPoolUnits);
    } else {
        insert.BindNull(23).BindNull(24).BindNull(25);
    }
    insert.Run();
    // Read right after Run, before InsertDoubleUps adds rows of its own, so this is the new game's
    // id.
    std::int64_t gameId = db.LastInsertId();
    InsertDoubleUps(db, gameId, g);
    return gameId;
}

void InsertEvents(Database& db, std::int64_t runId, const std::vector<EventRecord>& events) {
    Statement insert(db,
                     "INSERT INTO events (run_id, time, kind, detail, credit_before, "
                     "credit_after) VALUES (?, ?, ?, ?, ?, ?)");
    for (const EventRecord& e : events) {
        insert.Bind(1, runId).Bind(2, e.time).Bind(3, e.kind).Bind(4, e.detail);
        insert.Bind(5, e.creditBefore).Bind(6, e.creditAfter).Run();
        insert.Reset();
    }
    // With no insert in this call, LastInsertId would not be an event's id, so nothing is trimmed.
    if (events.empty()) return;
    // Keeps the newest kEventsKept ids: with the last id 10500 and 10000 kept, every event with an
    // id up to 500 is deleted.
    Statement drop(db, "DELETE FROM events WHERE id <= ? - ?");
    drop.Bind(1, db.LastInsertId()).Bind(2, kEventsKept).Run();
}

}  // namespace

std::int64_t InsertRun(Database& db, JournalTime time, const Checkpoint& start,
                       const std::string& save, std::optional<std::int64_t> takesOver) {
    Transaction transaction(db);
    Statement insert(db,
                     "INSERT INTO runs (started, played, games_before) VALUES (?, 0, "
                     "(SELECT games FROM folded) + (SELECT count(*) FROM games))");
    insert.Bind(1, time).Run();
    std::int64_t runId = db.LastInsertId();
    SaveCheckpoint(db, runId, start);
    // The fingerprint goes in by its own update because SaveCheckpoint's statement has no save
    // column.
    Statement fingerprint(db, "UPDATE checkpoints SET save = ? WHERE run_id = ?");
    fingerprint.Bind(1, save).Bind(2, runId).Run();
    // Marking the run taken over inside the same transaction means a kill leaves either the new
    // run with the old one marked, or neither.
    if (takesOver) MarkRecovered(db, *takesOver, std::nullopt);
    transaction.Commit();
    return runId;
}

void WriteStep(Database& db, std::int64_t runId, const StepWrite& step, std::int64_t played,
               std::int64_t gamesKept) {
    Transaction transaction(db);
    // Judged hands go in before the games, so LinkJudgedHand below finds the verdict that a game
    // in the same step waited for. Each insert is followed by the fold of judged hands beyond
    // gamesKept.
    for (const JudgedWrite& judged : step.judged)
        FoldOldJudgedHands(db, InsertJudgedHand(db, runId, judged), gamesKept);
    for (const AuditedGame& audited : step.games) {
        std::int64_t gameId = InsertGame(db, runId, audited.game);
        InsertFindings(db, gameId, audited.game.time, audited.findings);
        if (audited.judgedSeq) LinkJudgedHand(db, runId, *audited.judgedSeq, gameId);
        // The fold follows each game only after its findings and link are written.
        FoldOldGames(db, gameId, gamesKept);
    }
    Statement topUp(db, "INSERT INTO top_ups (run_id, time, amount) VALUES (?, ?, ?)");
    for (const TopUp& t : step.topUps) {
        topUp.Bind(1, runId).Bind(2, t.time).Bind(3, t.amount).Run();
        topUp.Reset();
    }
    if (step.checkpoint) SaveCheckpoint(db, runId, *step.checkpoint);
    InsertEvents(db, runId, step.events);
    if (step.lockout) WriteCodeLockout(db, *step.lockout);
    // coalesce keeps the stored ended, ending and save_left whenever their parameter is NULL, so a
    // step without an end changes only played.
    Statement run(db,
                  "UPDATE runs SET played = ?1, ended = coalesce(?2, ended), "
                  "ending = coalesce(?3, ending), save_left = coalesce(?4, save_left) "
                  "WHERE id = ?5");
    run.Bind(1, played);
    if (step.end)
        run.Bind(2, step.end->time).Bind(3, step.end->ending);
    else
        run.BindNull(2).BindNull(3);
    // An empty saveLeft means the fingerprint is not known; it binds NULL and so keeps whatever
    // the row held.
    if (step.end && !step.end->saveLeft.empty())
        run.Bind(4, step.end->saveLeft);
    else
        run.BindNull(4);
    run.Bind(5, runId).Run();
    transaction.Commit();
}

std::optional<SaveLeft> FindSaveLeft(Database& db) {
    Statement find(db,
                   "SELECT r.save_left, c.credit FROM runs r JOIN checkpoints c "
                   "ON c.run_id = r.id ORDER BY r.id DESC LIMIT 1");
    // Only the newest run is looked at: if it left no save, the answer is none even when an older
    // run recorded one.
    if (!find.Step() || find.IsNull(0)) return std::nullopt;
    return SaveLeft{find.Text(0), find.Integer(1)};
}

std::optional<LastRun> FindLastRun(Database& db) {
    Statement find(db,
                   "SELECT r.id, r.ending, c.time, c.credit, c.w_pool, c.history, c.hand, "
                   "c.machine, c.save, r.recovered FROM runs r JOIN checkpoints c "
                   "ON c.run_id = r.id ORDER BY r.id DESC LIMIT 1");
    // A newest run already marked recovered gives none; older runs are not consulted.
    if (!find.Step() || find.Integer(9) != 0) return std::nullopt;
    LastRun run;
    run.runId = find.Integer(0);
    run.ending = find.Text(1);
    // Columns follow the order SaveCheckpoint binds them: time, credit, w_pool, parsed history,
    // hand as a flag, then machine.
    run.checkpoint = {find.Integer(2),      find.Integer(3),
                      find.Integer(4),      ParseHistory(find.Text(5)),
                      find.Integer(6) != 0, find.Text(7)};
    if (!find.IsNull(8)) run.save = find.Text(8);
    return run;
}

void MarkRecovered(Database& db, std::int64_t runId, const std::optional<GameRecord>& cutShort) {
    // The cut-short game is written as an ordinary game row of the old run, with its double-ups.
    if (cutShort) InsertGame(db, runId, *cutShort);
    // Only a run still marked 'running' is relabelled 'not ended'; any ending it recorded stays.
    Statement mark(db,
                   "UPDATE runs SET recovered = 1, ending = CASE ending WHEN 'running' "
                   "THEN 'not ended' ELSE ending END WHERE id = ?");
    mark.Bind(1, runId).Run();
}

}  // namespace quibo
