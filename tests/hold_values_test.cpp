// The worth of every hold against every draw played out one by one through
// the evaluator, on the full deck (holds that keep two cards or more) and on
// a deck small enough to count every hold of every deal; and the best holds
// of every deal against the optimal analysis.
#include <gtest/gtest.h>

#include <gmpxx.h>
#include <algorithm>
#include <bit>

#include "core/cards.h"
#include "exact_hands.h"
#include "tools/analyze/analyze.h"
#include "tools/eval.h"
#include "trainer/draw_weights.h"
#include "trainer/hold_values.h"
#include "trainer/payouts.h"

namespace quibo {
namespace {

using testing::Exact;
using testing::Parsed;

// The binomial chance that exactly `jokers` of `positions` replaced positions turn into jokers,
// each with chance one in kLots: C(positions, jokers) * (kLots-1)^(positions-jokers) /
// kLots^positions. For 2 positions and 1 joker that is 2 * (kLots-1) / kLots^2.
mpq_class JokerChance(int positions, int jokers) {
    mpz_class ways, odds, all;
    mpz_bin_uiui(ways.get_mpz_t(), positions, jokers);
    mpz_ui_pow_ui(odds.get_mpz_t(), kLots - 1, positions - jokers);
    mpz_ui_pow_ui(all.get_mpz_t(), kLots, positions);
    mpq_class chance(ways * odds, all);
    chance.canonicalize();
    return chance;
}

// The return per unit staked of holding `marks`: every set of replaced
// positions that turn into jokers, and every set of pool cards dealt in
// ascending order to the other replaced positions.
mpq_class PlayedOut(const HandCards& dealt, int marks, int stake, const std::vector<int>& deck) {
    // The pool is the deck less every dealt card, so a held or discarded card is never drawn
    // again.
    const Payouts pay = PayoutsAt(stake);
    std::vector<int> pool, replaced;
    for (int card : deck)
        if (std::find(dealt.begin(), dealt.end(), card) == dealt.end()) pool.push_back(card);
    // Unmarked positions are the ones replaced: marks 0b00011 holds positions 0 and 1 and replaces
    // 2, 3 and 4, so k = 3 and 8 joker patterns follow.
    for (int p = 0; p < 5; ++p)
        if (!(marks & (1 << p))) replaced.push_back(p);
    const int k = static_cast<int>(replaced.size());
    mpq_class worth = 0;
    // Each bit pattern of `turned` picks which replaced positions become jokers; holding all five
    // gives k = 0 and a single pass with nothing replaced.
    for (int turned = 0; turned < (1 << k); ++turned) {
        HandCards cards = dealt;
        std::vector<int> open;
        for (int i = 0; i < k; ++i) {
            if (turned & (1 << i))
                cards[replaced[i]] = kJoker;
            else
                open.push_back(replaced[i]);
        }
        std::vector<bool> chosen(pool.size());
        // Putting the trues last makes the selector the smallest arrangement, so next_permutation
        // walks every combination of open.size() pool cards exactly once before returning false.
        // With no open position the loop still runs once and counts one set.
        std::fill(chosen.end() - static_cast<long>(open.size()), chosen.end(), true);
        std::int64_t paid = 0, sets = 0;
        do {
            std::size_t next = 0;
            for (int position : open) {
                // Each chosen pool index goes to the next open position, so cards fill positions
                // in ascending pool order and each combination is counted once, not once per
                // ordering.
                while (!chosen[next])
                    ++next;
                cards[position] = pool[next++];
            }
            paid += pay[EvaluateCards(cards).handClass];
            ++sets;
        } while (std::next_permutation(chosen.begin(), chosen.end()));
        int jokers = std::popcount(static_cast<unsigned>(turned));
        mpq_class average(paid, sets);
        average.canonicalize();
        // Dividing by C(k, jokers) turns the chance of that many jokers into the chance of this
        // particular set of joker positions; each set's average payout is weighted by it.
        worth += JokerChance(k, jokers) / mpz_class(kChoose(k, jokers)) * average;
    }
    // Pay is counted in credits for the stake, so dividing gives the return per unit staked.
    return worth / stake;
}

std::vector<int> FullDeckCards() {
    // Cards are numbered 1 to 52, the same numbering as the small deck.
    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i)
        deck[i] = i + 1;
    return deck;
}

TEST(HoldValues, MatchEveryDrawPlayedOutForHoldsOfTwoCardsOrMore) {
    const std::pair<const char*, int> hands[] = {
        {"Jk 3S 3C 9D 9H", 1},   {"8S 8C 8D 2H 2S", 20}, {"10H JH QH KH 2C", 1},
        {"Jk Jk 5S 6S 7S", 150}, {"AS 2C 3D 4H 6S", 15}, {"9C Jk 9D Jk Jk", 1},
    };
    const std::vector<int> deck = FullDeckCards();
    for (auto [hand, stake] : hands) {
        const HandCards dealt = Parsed(hand);
        for (const HoldValue& hold : ValueHolds(dealt, stake).holds) {
            // Holds of fewer than two cards are left to the small-deck test, which checks every
            // hold.
            if (std::popcount(static_cast<unsigned>(hold.marks)) < 2) continue;
            EXPECT_EQ(Exact(hold.perUnit), PlayedOut(dealt, hold.marks, stake, deck))
                << hand << " holding " << MarksText(hold.marks);
        }
    }
}

// The analyzer's small deck: pairs, a flush, straights and the three eights.
const std::vector<int> kSmallDeck = {1, 2, 3, 4, 5, 8, 21, 34, 40, 52};
// The stake shared by both small-deck tests and the analysis, so their returns are comparable.
constexpr int kBonusStake = 20;

// Every deal of the small deck, jokers first, with its chance.
template <typename Visit>
void ForEachSmallDeal(Visit visit) {
    const int n = static_cast<int>(kSmallDeck.size());
    for (int jokers = 0; jokers <= 5; ++jokers)
        ForEachSubset(n, 5 - jokers, [&](const CardSet& regular) {
            HandCards dealt;
            dealt.fill(kJoker);
            for (int i = 0; i < regular.size; ++i)
                dealt[jokers + i] = kSmallDeck[regular.cards[i]];
            visit(dealt, JokerChance(5, jokers) / mpz_class(kChoose(n, 5 - jokers)));
        });
}

TEST(HoldValues, MatchEveryDrawPlayedOutForEveryHoldOnASmallDeck) {
    ForEachSmallDeal([](const HandCards& dealt, const mpq_class&) {
        // An ASSERT inside the lambda returns only from the lambda, so a mismatch ends this deal's
        // checks and the next deal is still visited.
        for (const HoldValue& hold : ValueHolds(dealt, kBonusStake, kSmallDeck).holds)
            ASSERT_EQ(Exact(hold.perUnit), PlayedOut(dealt, hold.marks, kBonusStake, kSmallDeck))
                << EvaluateText(dealt) << " holding " << MarksText(hold.marks);
    });
}

TEST(HoldValues, TheBestHoldOfEveryDealMakesTheOptimalReturn) {
    mpq_class averaged = 0;
    ForEachSmallDeal([&](const HandCards& dealt, const mpq_class& chance) {
        // holds[0] is the best hold, because holds come best first, as the last test checks.
        // Weighting its return by each deal's chance gives the return of playing every deal
        // optimally.
        averaged += chance * Exact(ValueHolds(dealt, kBonusStake, kSmallDeck).holds[0].perUnit);
    });
    analyze::AnalyzeOptions options;
    options.deck = kSmallDeck;
    options.strategy = analyze::Strategy::Optimal;
    options.stake = kBonusStake;
    options.threads = 2;
    EXPECT_EQ(averaged, analyze::Analyze(options).returnToPlayer);
}

TEST(HoldValues, SuggestEvalsMarksAndCountTheirCostFromTheBest) {
    for (const char* hand : {"Jk 3S 3C 9D 9H", "6S 6C 2D 9H QS", "2S 3C 5D 9H KS", "5H 6H 7H 8H 2C",
                             "Jk Jk Jk Jk 7D", "3S Jk 4C 5D 3H"}) {
        const HandCards dealt = Parsed(hand);
        const HoldValues values = ValueHolds(dealt, 1);
        const std::string eval = EvaluateText(dealt);
        EXPECT_EQ(MarksText(values.suggested), eval.substr(eval.find(' ') + 1)) << hand;
        // All 32 holds, one for each subset of five positions, must fall in strictly descending
        // scaled value, with ties ordered by ascending marks.
        for (int i = 1; i < 32; ++i) {
            const HoldValue &before = values.holds[i - 1], &after = values.holds[i];
            EXPECT_TRUE(before.scaled > after.scaled ||
                        (before.scaled == after.scaled && before.marks < after.marks))
                << hand << " at " << i;
        }
        const auto suggestion =
            std::find_if(values.holds.begin(), values.holds.end(),
                         [&](const HoldValue& hold) { return hold.marks == values.suggested; });
        // The cost of the suggestion is the best hold's return less the suggested hold's return,
        // found by its marks. At a stake of 1 the two are compared exactly.
        EXPECT_EQ(Exact(values.costOfSuggestion),
                  Exact(values.holds[0].perUnit) - Exact(suggestion->perUnit))
            << hand;
    }
}

}  // namespace
}  // namespace quibo
