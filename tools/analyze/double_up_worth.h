// What a double-up guess is worth, exactly: its chance with a fresh row and
// with the row of six cards that the next card cannot repeat, what a credit
// risked brings back, and what the W and N pools add.
#pragma once

#include <gmpxx.h>

#include <vector>

#include <nlohmann/json.hpp>

#include "core/game_state.h"

namespace quibo::analyze {

struct GuessWorth {
    int guess = 0;            // kGuessSmall or kGuessBig
    mpq_class winChance;      // no card out: the first guess of a run
    mpq_class rowWinChance;   // six cards out, as after a few guesses, on average
    mpq_class back;           // credits back a credit risked: twice the chance
    mpq_class backWithWPool;  // and a tenth of every lost credit, which the W pool pays back
};
GuessWorth WorthOfGuess(int guess);

// Guessing whichever side the row of six left more cards of (Small on a tie).
mpq_class RowReadingWinChance();

// A win gambled on one guess at a time until a won guess takes it to the N
// pool's award (5000 or more), then collected; the pools start empty.
struct Chase {
    Money win = 0;
    int guesses = 0;          // won guesses needed
    mpq_class reachChance;    // of winning them all
    mpq_class back;           // credits back a credit of the win, without the pools
    mpq_class backWithPools;  // with the W pool's tenth of a loss and the N pool's 400 a won guess
};
Chase ChaseToTheNPool(Money win, const mpq_class& winChance);
// The wins the report follows: a stake of 150's smaller prizes and one guess short.
std::vector<Money> ChasedWins();

nlohmann::ordered_json DoubleUpJson();
// The table, from that JSON.
std::string DoubleUpTable(const nlohmann::ordered_json& worth);

}  // namespace quibo::analyze
