/*
 * Computes exact rational worths of the double-up guess with GMP. The deck's cards fall into three
 * rank groups that a guess tells apart. ForEachRow averages over every make-up of the six-card row
 * that the next card cannot repeat. WorthOfGuess, RowReadingWinChance and ChaseToTheNPool build on
 * those averages. DoubleUpJson gathers the results in exact and decimal form, and DoubleUpTable
 * prints that JSON.
 */
#include "tools/analyze/double_up_worth.h"

#include <algorithm>
#include <cstdio>

#include "core/cards.h"
#include "sequencer/double_up.h"
#include "sequencer/pools.h"

namespace quibo::analyze {

namespace {

constexpr int kDeckCards = 52;
constexpr int kRowCards = 6;  // the history row the next card never repeats
// One tenth: the share of a lost stake that the W pool is counted as returning.
const mpq_class kWPoolShare(1, 10);

// The cards of each rank group a guess tells apart: below 7, the sevens, above 7.
struct RankGroups {
    int low = 0, seven = 0, high = 0;
};
RankGroups GroupsOfDeck() {
    RankGroups groups;
    for (int card = 1; card <= kDeckCards; ++card) {
        const int rank = RankOf(card);
        (rank < 7 ? groups.low : rank == 7 ? groups.seven : groups.high) += 1;
    }
    return groups;
}

int WinningCards(int guess, const RankGroups& g) {
    // A low card, a seven and a high card stand for their groups.
    return (GuessWins(guess, 1) ? g.low : 0) + (GuessWins(guess, 7) ? g.seven : 0) +
           (GuessWins(guess, 13) ? g.high : 0);
}

mpz_class Choose(int n, int k) {
    mpz_class result;
    // mpz_bin_uiui gives the exact binomial, which is 0 when k exceeds n. ForEachRow relies on
    // that to skip impossible rows.
    mpz_bin_uiui(result.get_mpz_t(), n, k);
    return result;
}

mpq_class Fraction(const mpz_class& num, const mpz_class& den) {
    mpq_class value(num, den);
    // GMP does not reduce an mpq_class built from a numerator and a denominator, and later
    // arithmetic needs the canonical form.
    value.canonicalize();
    return value;
}

// Calls `each(chance, left)` for every make-up of the row of six: it holds a
// uniformly chosen six distinct cards once the run has drawn six, since each
// card is drawn evenly from those the last six leave.
template <typename Each>
void ForEachRow(Each each) {
    const RankGroups deck = GroupsOfDeck();
    const mpz_class rows = Choose(kDeckCards, kRowCards);
    for (int low = 0; low <= kRowCards; ++low)
        for (int seven = 0; low + seven <= kRowCards; ++seven) {
            const int high = kRowCards - low - seven;
            const mpz_class ways =
                Choose(deck.low, low) * Choose(deck.seven, seven) * Choose(deck.high, high);
            if (ways == 0) continue;
            // The chance is ways over C(52, 6). For example, a row of 2 low, 1 seven and 3 high
            // has C(low,2)·C(seven,1)·C(high,3) ways and leaves each group short by those counts.
            // Because every card is in one group, the chances sum to 1 by Vandermonde's identity.
            each(Fraction(ways, rows),
                 RankGroups{deck.low - low, deck.seven - seven, deck.high - high});
        }
}

}  // namespace

GuessWorth WorthOfGuess(int guess) {
    GuessWorth worth;
    worth.guess = guess;
    worth.winChance = Fraction(WinningCards(guess, GroupsOfDeck()), kDeckCards);
    ForEachRow([&](const mpq_class& chance, const RankGroups& left) {
        // Each row's chance weights the winning share of the 46 cards that row leaves.
        worth.rowWinChance += chance * Fraction(WinningCards(guess, left), kDeckCards - kRowCards);
    });
    // A won guess pays twice the credit, so the return is twice the win chance. For example, a win
    // chance of 1/2 gives back 1, and with the W pool's tenth of the losing half it gives 1 +
    // 1/2·1/10 = 21/20.
    worth.back = 2 * worth.rowWinChance;
    worth.backWithWPool = worth.back + (1 - worth.rowWinChance) * kWPoolShare;
    return worth;
}

mpq_class RowReadingWinChance() {
    mpq_class total = 0;
    ForEachRow([&](const mpq_class& chance, const RankGroups& left) {
        // For each row the better of the two guesses is taken, so the total is at least either
        // guess's own row win chance.
        const int best = std::max(WinningCards(kGuessSmall, left), WinningCards(kGuessBig, left));
        total += chance * Fraction(best, kDeckCards - kRowCards);
    });
    return total;
}

Chase ChaseToTheNPool(Money win, const mpq_class& winChance) {
    Chase chase;
    chase.win = win;
    Money amount = win;
    mpq_class alive = 1, pools = 0;  // the chance of having won every guess so far
    // Each pass is one won guess that doubles the amount, until it reaches kNPoolAwardStake. A win
    // already at the award needs no guess and has reach chance 1 and back 1.
    while (amount < kNPoolAwardStake) {
        // A loss here gives the W pool a tenth of what was at risk.
        pools += alive * (1 - winChance) * kWPoolShare * amount;
        alive *= winChance;
        amount *= 2;
        chase.guesses += 1;
    }
    // If the award is 5000, a win of 1250 doubles to 2500 and then 5000. That is two guesses,
    // reach chance p², and back p²·5000/1250 = 4p².
    chase.reachChance = alive;
    const mpq_class reached = alive * amount;
    chase.back = reached / win;
    // The N pool's amount per won guess is counted only on the path that reaches the award, once
    // for each of its guesses.
    chase.backWithPools = (reached + pools + alive * kNPoolPerWonGuess * chase.guesses) / win;
    chase.back.canonicalize();
    chase.backWithPools.canonicalize();
    return chase;
}

std::vector<Money> ChasedWins() {
    return {150, 300, 450, 1250, kNPoolWithinOneWin};
}

nlohmann::ordered_json DoubleUpJson() {
    nlohmann::ordered_json guesses = nlohmann::ordered_json::array();
    auto exact = [](nlohmann::ordered_json& object, const char* key, const mpq_class& value) {
        // get_str writes the exact fraction as text, such as "21/20", and get_d writes a double
        // beside it under the key plus Decimal.
        object[key] = value.get_str();
        object[std::string(key) + "Decimal"] = value.get_d();
    };
    for (int guess : {kGuessSmall, kGuessBig}) {
        const GuessWorth worth = WorthOfGuess(guess);
        nlohmann::ordered_json row = {{"guess", guess == kGuessSmall ? "small" : "big"}};
        exact(row, "winChance", worth.winChance);
        exact(row, "rowWinChance", worth.rowWinChance);
        exact(row, "back", worth.back);
        exact(row, "backWithWPool", worth.backWithWPool);
        guesses.push_back(row);
    }
    nlohmann::ordered_json json = {{"guesses", guesses}};
    exact(json, "rowReadingWinChance", RowReadingWinChance());
    nlohmann::ordered_json chases = nlohmann::ordered_json::array();
    for (Money win : ChasedWins()) {
        // Every chase uses the small guess's win chance with six cards out.
        const Chase chase = ChaseToTheNPool(win, WorthOfGuess(kGuessSmall).rowWinChance);
        nlohmann::ordered_json row = {{"win", win}, {"guesses", chase.guesses}};
        exact(row, "reachChance", chase.reachChance);
        exact(row, "back", chase.back);
        exact(row, "backWithPools", chase.backWithPools);
        chases.push_back(row);
    }
    json["chaseToTheNPool"] = chases;
    return json;
}

// Reads only the JSON, so the table matches the report field by field. Exact chances print as
// their fraction strings and the other values with six decimals.
std::string DoubleUpTable(const nlohmann::ordered_json& worth) {
    std::string out = "double-up guess   win chance   with six out   back a credit   with W pool\n";
    char line[160];
    for (const auto& g : worth["guesses"]) {
        std::snprintf(line, sizeof line, "%-16s %11s %14s %15.6f %13.6f\n",
                      g["guess"] == "small" ? "small (A to 7)" : "big (7 to K)",
                      g["winChance"].get<std::string>().c_str(),
                      g["rowWinChance"].get<std::string>().c_str(), g["backDecimal"].get<double>(),
                      g["backWithWPoolDecimal"].get<double>());
        out += line;
    }
    std::snprintf(line, sizeof line, "guessing the side the row of six left more of wins %.6f\n",
                  worth["rowReadingWinChanceDecimal"].get<double>());
    out += line;
    out += "doubling a win until it reaches 5000 (N pool 400 a won guess), then collecting:\n";
    out += "     win  guesses  chance      back a credit  with W and N pools\n";
    for (const auto& c : worth["chaseToTheNPool"]) {
        std::snprintf(line, sizeof line, "%8lld %8d  %.6f %16.6f %19.6f\n",
                      c["win"].get<long long>(), c["guesses"].get<int>(),
                      c["reachChanceDecimal"].get<double>(), c["backDecimal"].get<double>(),
                      c["backWithPoolsDecimal"].get<double>());
        out += line;
    }
    return out;
}

}  // namespace quibo::analyze
