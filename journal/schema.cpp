#include "journal/schema.h"

#include <array>
#include <string_view>

namespace quibo {

namespace {

// Step k takes version k to k + 1 and ends by setting that version; the
// numbers are written out because PRAGMA takes no bound value.
constexpr std::array<std::string_view, 5> kMigrations = {
    R"sql(
PRAGMA application_id = 1366649186;
CREATE TABLE runs (
    id INTEGER PRIMARY KEY,
    started INTEGER NOT NULL,
    ended INTEGER,
    ending TEXT NOT NULL DEFAULT 'running'  -- running, esc, window, game, not ended
);
-- One row a run: the state a restart restores if the run never ends.
CREATE TABLE checkpoints (
    run_id INTEGER PRIMARY KEY REFERENCES runs(id),
    time INTEGER NOT NULL,
    credit INTEGER NOT NULL,
    w_pool INTEGER NOT NULL,
    history TEXT NOT NULL
);
CREATE TABLE games (
    id INTEGER PRIMARY KEY,
    run_id INTEGER NOT NULL,
    time INTEGER NOT NULL,
    stake INTEGER NOT NULL,
    credit_before INTEGER NOT NULL,
    dealt TEXT NOT NULL,
    suggested TEXT NOT NULL,
    held TEXT NOT NULL,
    final TEXT NOT NULL,
    hand_class INTEGER NOT NULL,
    win INTEGER NOT NULL,
    bonus INTEGER NOT NULL,
    n_pool_award INTEGER NOT NULL,
    w_pool_award INTEGER NOT NULL,
    collected INTEGER NOT NULL,
    credit_after INTEGER NOT NULL,
    w_pool_after INTEGER NOT NULL,
    history_after TEXT NOT NULL,
    complete INTEGER NOT NULL
);
CREATE TABLE double_ups (
    game_id INTEGER NOT NULL REFERENCES games(id) ON DELETE CASCADE,
    seq INTEGER NOT NULL,
    key INTEGER NOT NULL,
    guess TEXT NOT NULL,
    card INTEGER NOT NULL,
    outcome TEXT NOT NULL,
    risk INTEGER NOT NULL,
    stake_after INTEGER NOT NULL,
    PRIMARY KEY (game_id, seq)
);
CREATE TABLE top_ups (
    id INTEGER PRIMARY KEY,
    run_id INTEGER NOT NULL,
    time INTEGER NOT NULL,
    amount INTEGER NOT NULL
);
-- The totals of games folded out of the games table to keep the file bounded.
CREATE TABLE folded (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    games INTEGER NOT NULL,
    staked INTEGER NOT NULL,
    won INTEGER NOT NULL,
    collected INTEGER NOT NULL,
    bonuses INTEGER NOT NULL,
    n_pool_paid INTEGER NOT NULL,
    w_pool_paid INTEGER NOT NULL,
    double_ups_won INTEGER NOT NULL,
    double_up_won_amount INTEGER NOT NULL,
    double_ups_lost INTEGER NOT NULL,
    double_up_lost_amount INTEGER NOT NULL
);
INSERT INTO folded VALUES (1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
PRAGMA user_version = 1;
)sql",
    // A checkpoint at every step that changes the money or the hand: the
    // quit value in `credit`, the whole machine while a hand is in play, and
    // the save as the run found it, so that a restart never needs a clock.
    R"sql(
ALTER TABLE runs ADD COLUMN played INTEGER;  -- milliseconds on a steady clock; NULL before
ALTER TABLE runs ADD COLUMN recovered INTEGER NOT NULL DEFAULT 0;  -- a later start took it over
ALTER TABLE checkpoints ADD COLUMN hand INTEGER NOT NULL DEFAULT 0;
ALTER TABLE checkpoints ADD COLUMN machine TEXT NOT NULL DEFAULT '';
ALTER TABLE checkpoints ADD COLUMN save TEXT;  -- the save file's fingerprint; NULL: unknown
ALTER TABLE games ADD COLUMN drawn INTEGER NOT NULL DEFAULT 1;
ALTER TABLE games ADD COLUMN resumed INTEGER NOT NULL DEFAULT 0;
ALTER TABLE games ADD COLUMN top_ups INTEGER NOT NULL DEFAULT 0;
ALTER TABLE games ADD COLUMN w_pool_before INTEGER NOT NULL DEFAULT 0;
-- A game cut short before its settlement was kept with no final hand, which
-- read as five jokers; five jokers that were really drawn always win.
UPDATE games SET drawn = 0, final = '' WHERE complete = 0 AND final = '0 0 0 0 0' AND win = 0;
CREATE TABLE audit_findings (
    id INTEGER PRIMARY KEY,
    game_id INTEGER NOT NULL,
    time INTEGER NOT NULL,
    what TEXT NOT NULL,
    expected INTEGER NOT NULL,
    found INTEGER NOT NULL
);
PRAGMA user_version = 2;
)sql",
    // Each hand the trainer judged, its holds against the best, and the
    // totals of the all-time grade for those folded away. The game is linked
    // once it is written (it ends after its verdict), by the run and the
    // run's count of judged hands; folding a game away unlinks it.
    R"sql(
CREATE TABLE judged_hands (
    id INTEGER PRIMARY KEY,
    run_id INTEGER NOT NULL,
    seq INTEGER NOT NULL,
    time INTEGER NOT NULL,
    game_id INTEGER REFERENCES games(id) ON DELETE SET NULL,
    stake INTEGER NOT NULL,
    dealt TEXT NOT NULL,
    held TEXT NOT NULL,
    best TEXT NOT NULL,
    suggested TEXT NOT NULL,
    best_per_unit TEXT NOT NULL,  -- exact fractions, with their values beside them
    best_per_unit_value REAL NOT NULL,
    kept_per_unit TEXT NOT NULL,
    kept_per_unit_value REAL NOT NULL,
    cost_per_unit TEXT NOT NULL,
    cost_per_unit_value REAL NOT NULL,
    best_credits REAL NOT NULL,
    kept_credits REAL NOT NULL,
    cost_credits REAL NOT NULL,
    mistake INTEGER NOT NULL,
    major INTEGER NOT NULL,  -- by the player's line for a major mistake at the time
    UNIQUE (run_id, seq)
);
CREATE INDEX judged_hands_by_game ON judged_hands(game_id);
CREATE TABLE folded_judged (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    hands INTEGER NOT NULL,
    mistakes INTEGER NOT NULL,
    major_mistakes INTEGER NOT NULL,
    best_credits REAL NOT NULL,
    kept_credits REAL NOT NULL,
    cost_credits REAL NOT NULL
);
INSERT INTO folded_judged VALUES (1, 0, 0, 0, 0, 0, 0);
PRAGMA user_version = 3;
)sql",
    // What a recall needs to show a game as it was played besides its own
    // cards: the table at the deal (records.h, TableBefore). NULL for older games.
    R"sql(
ALTER TABLE games ADD COLUMN history_before TEXT;
ALTER TABLE games ADD COLUMN double_up_card_before INTEGER;
ALTER TABLE games ADD COLUMN w_pool_units_before INTEGER;
PRAGMA user_version = 4;
)sql",
    // What an operator audits: the events of every run, the meters the
    // regulators name (each pool's and the bonus's hits, the wins by row),
    // the save each run left behind, and the access code's lockout. Games
    // folded before this step count in no hits or row.
    R"sql(
CREATE TABLE events (
    id INTEGER PRIMARY KEY,
    run_id INTEGER,  -- NULL: before any run began
    time INTEGER NOT NULL,
    kind TEXT NOT NULL,
    detail TEXT NOT NULL DEFAULT '',
    credit_before INTEGER,
    credit_after INTEGER
);
ALTER TABLE runs ADD COLUMN save_left TEXT;  -- the save's fingerprint as the run's end left it
ALTER TABLE runs ADD COLUMN games_before INTEGER;  -- games recorded when it began; NULL before
ALTER TABLE folded ADD COLUMN bonus_hits INTEGER NOT NULL DEFAULT 0;
ALTER TABLE folded ADD COLUMN n_pool_hits INTEGER NOT NULL DEFAULT 0;
ALTER TABLE folded ADD COLUMN w_pool_hits INTEGER NOT NULL DEFAULT 0;
ALTER TABLE folded ADD COLUMN row_1_wins INTEGER NOT NULL DEFAULT 0;
ALTER TABLE folded ADD COLUMN row_2_wins INTEGER NOT NULL DEFAULT 0;
ALTER TABLE folded ADD COLUMN row_3_wins INTEGER NOT NULL DEFAULT 0;
ALTER TABLE folded ADD COLUMN row_4_wins INTEGER NOT NULL DEFAULT 0;
ALTER TABLE folded ADD COLUMN row_5_wins INTEGER NOT NULL DEFAULT 0;
ALTER TABLE folded ADD COLUMN row_6_wins INTEGER NOT NULL DEFAULT 0;
ALTER TABLE folded ADD COLUMN row_7_wins INTEGER NOT NULL DEFAULT 0;
ALTER TABLE folded ADD COLUMN row_8_wins INTEGER NOT NULL DEFAULT 0;
ALTER TABLE folded ADD COLUMN row_9_wins INTEGER NOT NULL DEFAULT 0;
ALTER TABLE folded ADD COLUMN row_10_wins INTEGER NOT NULL DEFAULT 0;
ALTER TABLE folded ADD COLUMN row_11_wins INTEGER NOT NULL DEFAULT 0;
-- Wrong codes in a row and the end of the refusal they earned, across restarts.
CREATE TABLE code_lockout (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    wrong_in_a_row INTEGER NOT NULL,
    locked_until INTEGER NOT NULL  -- milliseconds since 1970; 0: not locked
);
INSERT INTO code_lockout VALUES (1, 0, 0);
PRAGMA user_version = 5;
)sql",
};

}  // namespace

std::int64_t JournalVersion(Database& db) {
    Statement version(db, "PRAGMA user_version");
    version.Step();
    return version.Integer(0);
}

std::int64_t LatestJournalVersion() {
    return static_cast<std::int64_t>(kMigrations.size());
}

void MigrateJournal(Database& db, std::int64_t toVersion) {
    for (std::int64_t version = JournalVersion(db); version < toVersion; ++version) {
        Transaction step(db);
        db.Execute(kMigrations[static_cast<std::size_t>(version)]);
        step.Commit();
    }
}

}  // namespace quibo
