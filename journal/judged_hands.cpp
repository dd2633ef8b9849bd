/*
 * Stores and reads the trainer's judged hands in the judged_hands table. InsertJudgedHand writes
 * one row per verdict inside the caller's transaction. LinkJudgedHand later fills that row's
 * game_id, found by run and seq, once the game is written. Both readers go through
 * ReadJudgedHands, which first checks that the table exists, so a journal without it yields an
 * empty list.
 */
#include "journal/judged_hands.h"

namespace quibo {

bool KeepsJudgedHands(Database& db) {
    // A closed database, as when the run keeps no journal, counts as keeping none.
    if (!db.IsOpen()) return false;
    // The table is looked up by name in the schema, so any schema entry named judged_hands counts.
    Statement table(db, "SELECT count(*) FROM sqlite_master WHERE name = 'judged_hands'");
    return table.Step() && table.Integer(0) > 0;
}

std::int64_t InsertJudgedHand(Database& db, std::int64_t runId, const JudgedWrite& judged) {
    const JudgedHand& h = judged.hand;
    Statement insert(db,
                     "INSERT INTO judged_hands (run_id, seq, time, stake, dealt, held, best, "
                     "suggested, best_per_unit, best_per_unit_value, kept_per_unit, "
                     "kept_per_unit_value, cost_per_unit, cost_per_unit_value, best_credits, "
                     "kept_credits, cost_credits, mistake, major) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
                     "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    insert.Bind(1, runId).Bind(2, judged.seq).Bind(3, h.time).Bind(4, h.stake);
    insert.Bind(5, CardsText(h.dealt)).Bind(6, MarksText(h.held)).Bind(7, MarksText(h.best));
    insert.Bind(8, MarksText(h.suggested)).Bind(9, h.bestPerUnit.exact);
    // Each per-unit figure is stored twice: its exact text and, beside it, its floating value,
    // which the costliest-first reader sorts on.
    insert.BindReal(10, h.bestPerUnit.value).Bind(11, h.keptPerUnit.exact);
    insert.BindReal(12, h.keptPerUnit.value).Bind(13, h.costPerUnit.exact);
    insert.BindReal(14, h.costPerUnit.value).BindReal(15, h.bestInCredits);
    insert.BindReal(16, h.keptInCredits).BindReal(17, h.costInCredits);
    insert.Bind(18, std::int64_t{h.mistake}).Bind(19, std::int64_t{h.major}).Run();
    return db.LastInsertId();
}

void LinkJudgedHand(Database& db, std::int64_t runId, std::int64_t seq, std::int64_t gameId) {
    // When no row matches the run and seq, the update changes nothing and raises no error.
    Statement link(db, "UPDATE judged_hands SET game_id = ? WHERE run_id = ? AND seq = ?");
    link.Bind(1, gameId).Bind(2, runId).Bind(3, seq).Run();
}

namespace {

// The judged hands an ordered query over judged_hands (its last parameter the
// count) gives.
std::vector<JudgedHand> ReadJudgedHands(Database& db, const char* whereAndOrder,
                                        std::int64_t count) {
    std::vector<JudgedHand> hands;
    if (!KeepsJudgedHands(db)) return hands;
    // The caller's clause goes between the table and LIMIT. LIMIT's is the only placeholder, so
    // count binds as parameter 1.
    Statement read(db, std::string("SELECT id, time, game_id, stake, dealt, held, best, suggested, "
                                   "best_per_unit, best_per_unit_value, kept_per_unit, "
                                   "kept_per_unit_value, cost_per_unit, cost_per_unit_value, "
                                   "best_credits, kept_credits, cost_credits, mistake, major "
                                   "FROM judged_hands ") +
                           whereAndOrder + " LIMIT ?");
    read.Bind(1, count);
    while (read.Step()) {
        JudgedHand h;
        h.id = read.Integer(0);
        h.time = read.Integer(1);
        // game_id is NULL until the hand is linked to its game; then gameId is left unset.
        if (!read.IsNull(2)) h.gameId = read.Integer(2);
        h.stake = read.Integer(3);
        h.dealt = ParseCards(read.Text(4));
        h.held = ParseMarks(read.Text(5));
        h.best = ParseMarks(read.Text(6));
        h.suggested = ParseMarks(read.Text(7));
        h.bestPerUnit = {read.Text(8), read.Real(9)};
        h.keptPerUnit = {read.Text(10), read.Real(11)};
        h.costPerUnit = {read.Text(12), read.Real(13)};
        h.bestInCredits = read.Real(14);
        h.keptInCredits = read.Real(15);
        h.costInCredits = read.Real(16);
        h.mistake = read.Integer(17) != 0;
        h.major = read.Integer(18) != 0;
        hands.push_back(std::move(h));
    }
    return hands;
}

}  // namespace

std::vector<JudgedHand> ReadCostliestMistakes(Database& db, std::int64_t count) {
    // Rows with the same cost come out newest first, by id.
    return ReadJudgedHands(db, "WHERE mistake ORDER BY cost_per_unit_value DESC, id DESC", count);
}

std::vector<JudgedHand> ReadLatestJudgedHands(Database& db, std::int64_t count) {
    return ReadJudgedHands(db, "ORDER BY id DESC", count);
}

}  // namespace quibo
