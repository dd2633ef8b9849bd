// The double-up's worth against counting by hand: every row of six cards
// the next card cannot repeat, and the chase to the N pool guess by guess.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/cards.h"
#include "sequencer/double_up.h"
#include "tools/analyze/double_up_worth.h"

namespace quibo::analyze {
namespace {

// Every set of six cards in the row, one by one: the chance of a guess, and
// of guessing the side the row left more cards of.
struct RowCount {
    std::int64_t rows = 0, smallWins = 0, bigWins = 0, readingWins = 0;
};
RowCount CountEveryRow() {
    RowCount count;
    int row[6];
    auto deckWins = [](int guess) {
        int in = 0;
        for (int card = 1; card <= 52; ++card)
            in += GuessWins(guess, RankOf(card));
        return in;
    };
    const int deck[3] = {0, deckWins(kGuessSmall), deckWins(kGuessBig)};
    auto wins = [&](int guess) {
        int left = deck[guess];
        for (int card : row)
            left -= GuessWins(guess, RankOf(card));
        return left;
    };
    for (row[0] = 1; row[0] <= 47; ++row[0])
        for (row[1] = row[0] + 1; row[1] <= 48; ++row[1])
            for (row[2] = row[1] + 1; row[2] <= 49; ++row[2])
                for (row[3] = row[2] + 1; row[3] <= 50; ++row[3])
                    for (row[4] = row[3] + 1; row[4] <= 51; ++row[4])
                        for (row[5] = row[4] + 1; row[5] <= 52; ++row[5]) {
                            const int small = wins(kGuessSmall), big = wins(kGuessBig);
                            count.rows += 1;
                            count.smallWins += small;
                            count.bigWins += big;
                            count.readingWins += std::max(small, big);
                        }
    return count;
}

mpq_class Fraction(std::int64_t num, std::int64_t den) {
    mpq_class value(num, den);
    value.canonicalize();
    return value;
}

TEST(DoubleUpWorth, GuessesMatchEveryRowCountedOneByOne) {
    const RowCount count = CountEveryRow();
    const std::int64_t draws = count.rows * 46;
    const GuessWorth small = WorthOfGuess(kGuessSmall), big = WorthOfGuess(kGuessBig);
    // 28 cards of 52 win either guess: the sevens win both.
    EXPECT_EQ(small.winChance, mpq_class(7, 13));
    EXPECT_EQ(big.winChance, mpq_class(7, 13));
    EXPECT_EQ(small.rowWinChance, Fraction(count.smallWins, draws));
    EXPECT_EQ(big.rowWinChance, Fraction(count.bigWins, draws));
    EXPECT_EQ(RowReadingWinChance(), Fraction(count.readingWins, draws));
    EXPECT_EQ(small.back, mpq_class(14, 13));
    // A tenth of the lost 6/13 comes back through the W pool.
    EXPECT_EQ(small.backWithWPool, mpq_class(14, 13) + mpq_class(3, 65));
}

TEST(DoubleUpWorth, ChasesTheNPoolGuessByGuess) {
    const mpq_class p(7, 13), q(6, 13);
    struct Case {
        Money win;
        int guesses;
        mpq_class reach, backWithPools;
    };
    const Case cases[] = {
        // One guess from 2500: 5000 and the pool's 400 if won, a tenth of 2500 if lost.
        {2500, 1, p, (p * 5400 + q * 250) / 2500},
        // Two from 1250: lost at 1250 or at 2500, or 5000 with 800 in the pool.
        {1250, 2, p * p, (q * 125 + p * q * 250 + p * p * 5800) / 1250},
        // 5000 already: nothing to chase.
        {5000, 0, 1, 1},
    };
    for (const Case& c : cases) {
        const Chase chase = ChaseToTheNPool(c.win, p);
        EXPECT_EQ(chase.guesses, c.guesses) << c.win;
        EXPECT_EQ(chase.reachChance, c.reach) << c.win;
        EXPECT_EQ(chase.backWithPools, c.backWithPools) << c.win;
    }
}

}  // namespace
}  // namespace quibo::analyze
