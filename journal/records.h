// What the journal keeps, as plain records: a game with its double-ups, the
// state a restart may restore, and the meters summed over every game.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/game_facts.h"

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

struct Meters {
    std::int64_t games = 0;
    Money staked = 0;
    Money won = 0;  // hand wins before double-ups
    Money collected = 0;
    std::int64_t doubleUpsWon = 0, doubleUpsLost = 0;
    Money doubleUpWonAmount = 0, doubleUpLostAmount = 0;
    Money bonuses = 0;
    Money nPoolPaid = 0, wPoolPaid = 0;
    Money operatorCredit = 0;
    std::int64_t runs = 0;
    JournalTime timePlayed = 0;
    std::int64_t gamesFolded = 0;  // older games kept only in these totals
    bool operator==(const Meters&) const = default;
};

// The return so far: collected over staked (0 before any stake).
double ReturnSoFar(const Meters& meters);

// "12 0 33 4 51": the text form kept in the database (marks: MarksText).
std::string CardsText(const HandCards& cards);
std::string HistoryText(const HistoryCards& history);
HandCards ParseCards(const std::string& text);
HistoryCards ParseHistory(const std::string& text);

}  // namespace quibo
