// What the journal keeps, as plain records: a game with its double-ups, the
// state a restart may restore, a hand the trainer judged, and the meters
// summed over every game and judged hand.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/game_facts.h"
#include "core/hand_class.h"

namespace quibo {

// Milliseconds since 1970, UTC.
using JournalTime = std::int64_t;

struct DoubleUpRecord {
    int key = 0;          // 1 risks half the win, 3 all of it, 5 twice it
    std::string guess;    // "small", "big", or "none" when given up with Backspace
    Whole card = 0;       // the card that settled it
    std::string outcome;  // "won", "lost", or "none" when given up
    Money risk = 0;       // the stake at risk once armed
    Money stakeAfter = 0;
    bool operator==(const DoubleUpRecord&) const = default;
};

// What the table held at a deal besides the money: the double-up row, the
// last double-up card (which joins the row when the next double-up is armed)
// and the W pool's odd units (which decide when a lost guess adds to it).
struct TableBefore {
    HistoryCards history{};
    Whole doubleUpCard = 0;
    Whole wPoolUnits = 0;
    bool operator==(const TableBefore&) const = default;
};

struct GameRecord {
    std::int64_t id = 0;
    JournalTime time = 0;  // the deal
    Money stake = 0;
    Money creditBefore = 0;  // credit and stake together at the deal
    HandCards dealt{};
    HoldMarks suggested = 0;  // the machine's holds for the dealt hand
    HoldMarks held = 0;       // the player's holds at the draw
    bool drawn = false;       // false: cut short before the draw, `final` holds nothing
    HandCards final{};
    Whole handClass = 0;  // 0..12; the row won follows from it
    Money win = 0;        // the stake once the hand is settled, before any bonus
    Money bonus = 0;      // the 888 bonus counted into the win
    std::vector<DoubleUpRecord> doubleUps;
    Money nPoolAward = 0;
    Money wPoolAward = 0;
    Money topUps = 0;  // the operator's credit added while the game was on
    Money wPoolBefore = 0;
    std::optional<TableBefore> tableBefore;  // none: recorded before the journal kept it
    // What the game gave back to the credit beyond its stake (halves taken
    // with key 1 and extra stakes of key 5 included): credit after = credit
    // before - stake + collected + top-ups.
    Money collected = 0;
    Money creditAfter = 0;
    Money wPoolAfter = 0;
    HistoryCards historyAfter{};
    bool complete = true;  // false: cut short by a quit, its table money returned
    bool resumed = false;  // brought back by a restart in the middle of its hand
    bool operator==(const GameRecord&) const = default;
};

// What a restart needs of a run's last recorded step: the money a quit then
// would have kept (credit, W pool, history: what the save holds), and while a
// hand was in play, the whole machine to bring it back.
struct Checkpoint {
    JournalTime time = 0;
    Money credit = 0;  // the quit value: the credit with the money on the table
    Money wPool = 0;
    HistoryCards history{};
    bool hand = false;    // a hand was in play
    std::string machine;  // the machine snapshot (see machine_snapshot.h)
};

// Something an operator's event log keeps: a run's start or end, a
// recovery, a journal set aside, a save that failed, the operator's dialog
// opened, credit added, a wrong access code, an audit finding, a save
// changed outside the game. The kinds are the events page's own words.
struct EventRecord {
    std::int64_t id = 0;
    std::optional<std::int64_t> runId;
    JournalTime time = 0;
    std::string kind;    // "run started", "wrong access code", ...
    std::string detail;  // what else the event says; never the access code
    std::optional<Money> creditBefore, creditAfter;
    bool operator==(const EventRecord&) const = default;
};

// A worth per unit staked: exactly, as a fraction's text ("40/51", "0"), and
// as a number for sums and order.
struct PerUnit {
    std::string exact;
    double value = 0;
    bool operator==(const PerUnit&) const = default;
};

// A hand the trainer judged at its draw: the player's holds against the best.
struct JudgedHand {
    std::int64_t id = 0;
    JournalTime time = 0;                // the verdict
    std::optional<std::int64_t> gameId;  // the game, when the journal could tell and keeps it
    Money stake = 0;
    HandCards dealt{};
    HoldMarks held = 0;       // the player's holds at the draw
    HoldMarks best = 0;       // the best hold
    HoldMarks suggested = 0;  // the machine's suggestion
    PerUnit bestPerUnit, keptPerUnit, costPerUnit;
    double bestInCredits = 0, keptInCredits = 0, costInCredits = 0;  // at the stake
    bool mistake = false;  // the holds gave up something against the best
    bool major = false;    // more than the player's line for a major mistake then
    bool operator==(const JudgedHand&) const = default;
};

// What the all-time grade needs of every hand judged, those folded away included.
struct GradeTotals {
    std::int64_t handsJudged = 0, mistakes = 0, majorMistakes = 0;
    double bestInCredits = 0, keptInCredits = 0, costInCredits = 0;
    bool operator==(const GradeTotals&) const = default;
};

// The meters as an operator audits them. Coin in is what the stakes took
// from the credit (a win gambled on in the double-up is not staked again);
// coin out is what the games gave back to the credit beyond their stakes.
struct Meters {
    std::int64_t games = 0;
    std::int64_t gamesThisRun = 0;  // since the newest start
    Money staked = 0;               // coin in
    Money won = 0;                  // hand wins before double-ups
    Money collected = 0;            // coin out
    std::int64_t doubleUpsWon = 0, doubleUpsLost = 0;
    Money doubleUpWonAmount = 0, doubleUpLostAmount = 0;
    std::int64_t bonusHits = 0, nPoolHits = 0, wPoolHits = 0;
    Money bonuses = 0;
    Money nPoolPaid = 0, wPoolPaid = 0;
    // Games won on each pay-table row, 1..11 (0 unused).
    std::array<std::int64_t, kPayRowCount + 1> rowWins{};
    Money operatorCredit = 0;
    std::int64_t runs = 0;
    JournalTime timePlayed = 0;
    std::int64_t gamesFolded = 0;  // older games kept only in these totals
    GradeTotals grade;
    bool operator==(const Meters&) const = default;
};

// The return so far: collected over staked (0 before any stake).
double ReturnSoFar(const Meters& meters);

// The share of the best holds' expected return that the player's holds kept,
// weighted by stake; none before a hand is judged.
std::optional<double> ReturnKept(const GradeTotals& grade);

// "12 0 33 4 51": the text form kept in the database (marks: MarksText).
std::string CardsText(const HandCards& cards);
std::string HistoryText(const HistoryCards& history);
HandCards ParseCards(const std::string& text);
HistoryCards ParseHistory(const std::string& text);

}  // namespace quibo
