// The exact analyzer against plain enumeration: every draw played out on a
// deck small enough to count, and its two reductions (suits, orders) against
// the unreduced computation on sampled hands of the full deck.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>

#include "core/cards.h"
#include "core/evaluator.h"
#include "tools/analyze/analyze.h"
#include "tools/analyze/best_hold.h"
#include "tools/strategy/chart_search.h"
#include "trainer/hold_values.h"

namespace quibo::analyze {
namespace {

constexpr int kJokerItem = -1;

// Hand positions as deck numbers, or kJokerItem.
using Items = std::array<int, 5>;

GameState Evaluated(const Deck& deck, const Items& items) {
    HandCards cards;
    for (int i = 0; i < 5; ++i)
        cards[i] = items[i] == kJokerItem ? kJoker : deck[items[i]];
    return EvaluateCards(cards);
}

// The chance that exactly `added` of `k` replaced positions come up as jokers, each independently
// with chance 1/39: C(k, added) · 38^(k−added) / 39^k. For example, k = 2 and added = 1 give 2 ·
// 38 / 1521 = 76/1521.
mpq_class Chance(int k, int added) {
    mpz_class ways, num, den;
    mpz_bin_uiui(ways.get_mpz_t(), k, added);
    mpz_ui_pow_ui(num.get_mpz_t(), 38, k - added);
    mpz_ui_pow_ui(den.get_mpz_t(), 39, k);
    return mpq_class(ways * num, den);
}

using ClassChances = std::array<mpq_class, kHandClassCount>;

// The exact expected payment: the sum over classes of the class's chance times its pay, kept as a
// rational so that tests can compare results with EXPECT_EQ.
mpq_class Worth(const ClassChances& chances, const std::array<std::int64_t, kHandClassCount>& pay) {
    mpq_class worth = 0;
    for (int c = 0; c < kHandClassCount; ++c)
        worth += chances[c] * pay[c];
    return worth;
}

// The chance of each final class after a hold, every draw played out one by one.
ClassChances PlayedOut(const Deck& deck, const CardSet& dealt, const Items& held) {
    // The pool is every deck number not in the dealt hand, so held cards, which come from the
    // dealt hand, are never drawn again.
    std::vector<int> pool;
    for (int card = 0; card < static_cast<int>(deck.size()); ++card)
        if (std::find(dealt.cards.begin(), dealt.cards.begin() + dealt.size, card) ==
            dealt.cards.begin() + dealt.size)
            pool.push_back(card);
    // A held joker (kJokerItem) counts as kept like any card; only -2 marks a position given up to
    // the draw.
    int kept =
        static_cast<int>(std::count_if(held.begin(), held.end(), [](int i) { return i != -2; }));
    int k = 5 - kept;
    ClassChances chances;
    // Each number of new jokers among the k replaced positions is weighted by Chance(k, added);
    // the remaining `drawn` positions take every equally likely combination of regular cards from
    // the pool.
    for (int added = 0; added <= k; ++added) {
        int drawn = k - added;
        std::array<std::int64_t, kHandClassCount> counts{};
        std::int64_t hands = 0;
        std::vector<int> pick(drawn);
        std::vector<bool> chosen(pool.size());
        // Marking the last `drawn` flags gives the lowest arrangement, so next_permutation visits
        // each C(pool, drawn) choice once before it returns false. With drawn = 0 every flag is
        // false and the loop runs once.
        std::fill(chosen.end() - drawn, chosen.end(), true);
        do {
            Items items = held;
            int next = 0, jokers = added;
            // Empty positions are filled left to right: new jokers first, then the chosen pool
            // cards in increasing pool order.
            for (int& item : items) {
                if (item != -2) continue;
                if (jokers > 0) {
                    item = kJokerItem;
                    --jokers;
                    continue;
                }
                while (!chosen[next])
                    ++next;
                item = pool[next++];
            }
            counts[Evaluated(deck, items).handClass] += 1;
            ++hands;
        } while (std::next_permutation(chosen.begin(), chosen.end()));
        for (int c = 0; c < kHandClassCount; ++c) {
            // The mpq_class built from a count and a total is not reduced until canonicalize is
            // called; for example, 2 of 6 hands becomes 1/3.
            mpq_class share(counts[c], hands);
            share.canonicalize();
            chances[c] += Chance(k, added) * share;
        }
    }
    return chances;
}

// The chance of each final class under one strategy by enumeration: every
// dealt hand in every order of its positions, every draw of every hold.
ClassChances Enumerated(const AnalyzeOptions& options) {
    const Deck& deck = options.deck;
    const auto pay = PayOf(options);
    const int n = static_cast<int>(deck.size());
    ClassChances total;
    for (int jokers = 0; jokers <= 5; ++jokers) {
        // The deal has `jokers` jokers with chance Chance(5, jokers), and each regular subset of
        // size 5 − jokers is equally likely at 1 / C(n, 5 − jokers).
        mpq_class dealChance = Chance(5, jokers) * mpq_class(1, kChoose(n, 5 - jokers));
        ForEachSubset(n, 5 - jokers, [&](const CardSet& dealt) {
            Items items{};
            for (int j = 0; j < jokers; ++j)
                items[j] = kJokerItem;
            for (int i = 0; i < dealt.size; ++i)
                items[jokers + i] = dealt.cards[i];
            // Sorting gives next_permutation its first order, so every distinct order is visited
            // once; equal kJokerItem entries make repeated jokers give fewer orders.
            std::sort(items.begin(), items.end());
            ClassChances sum;
            int orders = 0;
            auto add = [&sum](const ClassChances& chances) {
                for (int c = 0; c < kHandClassCount; ++c)
                    sum[c] += chances[c];
            };
            do {
                Items held = items;
                if (options.strategy == Strategy::Machine) {
                    // The machine's marks come from evaluating the hand in this order of
                    // positions, so its holds are averaged over every order.
                    GameState s = Evaluated(deck, items);
                    for (int p = 1; p <= 5; ++p)
                        if (HoldFlag(s, p) != 1) held[p - 1] = -2;
                    add(PlayedOut(deck, dealt, held));
                } else if (options.strategy == Strategy::Chart) {
                    // The chart as the trainer reads it: by positions, every hold valued.
                    HandCards cards;
                    for (int p = 0; p < 5; ++p)
                        cards[p] = items[p] == kJokerItem ? kJoker : deck[items[p]];
                    const int marks =
                        ChartHoldOf(*options.chart, cards, ValueHolds(cards, options.stake, deck))
                            ->marks;
                    for (int p = 0; p < 5; ++p)
                        if (!(marks & (1 << p))) held[p] = -2;
                    add(PlayedOut(deck, dealt, held));
                } else {
                    // The first hold of the highest worth, as the analyzer keeps.
                    ClassChances best;
                    // Starting below zero means the first mask with a worth of at least zero is
                    // taken, and the strict comparison keeps the earliest mask among equal worths.
                    mpq_class bestWorth = -1;
                    for (int mask = 0; mask < 32; ++mask) {
                        Items hold = items;
                        for (int p = 0; p < 5; ++p)
                            if (!(mask & (1 << p))) hold[p] = -2;
                        const ClassChances chances = PlayedOut(deck, dealt, hold);
                        const mpq_class worth = Worth(chances, pay);
                        if (worth <= bestWorth) continue;
                        bestWorth = worth;
                        best = chances;
                    }
                    add(best);
                }
                ++orders;
                // The best hold and the chart's ignore the order.
                if (options.strategy != Strategy::Machine) break;
            } while (std::next_permutation(items.begin(), items.end()));
            // Each hand's class chances are averaged over the orders it was played in, then
            // weighted by the chance of its deal.
            for (int c = 0; c < kHandClassCount; ++c)
                total[c] += dealChance * sum[c] / orders;
        });
    }
    return total;
}

mpq_class ReturnOf(const ClassChances& chances, const AnalyzeOptions& options) {
    // The return per unit staked, for example a worth of 15 on a stake of 20 gives 3/4.
    return Worth(chances, PayOf(options)) / options.stake;
}

// The variance of a hand's payment a unit, straight from its definition.
mpq_class VarianceOf(const ClassChances& chances, const AnalyzeOptions& options) {
    const auto pay = PayOf(options);
    mpq_class squares = 0;
    for (int c = 0; c < kHandClassCount; ++c)
        squares += chances[c] * mpq_class(pay[c] * pay[c]) / (options.stake * options.stake);
    const mpq_class mean = ReturnOf(chances, options);
    return squares - mean * mean;
}

// Ten cards with pairs, a flush, straights and the three eights of the bonus.
Deck SmallDeck() {
    // Ten entries keep the enumeration countable: with no jokers there are C(10, 5) = 252 deals.
    return {1, 2, 3, 4, 5, 8, 21, 34, 40, 52};
}

TEST(Analyze, MatchesEnumerationOnASmallDeck) {
    // Both strategies are compared as exact rationals: the return, each class chance and the
    // variance must match exactly, and the spread's shares must sum to 1.
    for (Strategy strategy : {Strategy::Machine, Strategy::Optimal}) {
        AnalyzeOptions options;
        options.deck = SmallDeck();
        options.strategy = strategy;
        options.stake = 20;  // plays for the bonus
        options.multipliers = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        options.threads = 2;
        const AnalyzeResult result = Analyze(options);
        const ClassChances enumerated = Enumerated(options);
        const char* name = strategy == Strategy::Machine ? "machine" : "optimal";
        EXPECT_EQ(result.returnToPlayer, ReturnOf(enumerated, options)) << name;
        EXPECT_EQ(result.probability, enumerated) << name;
        EXPECT_EQ(result.spread.variance, VarianceOf(enumerated, options)) << name;
        mpq_class shares = 0;
        for (const mpq_class& share : result.spread.share)
            shares += share;
        EXPECT_EQ(shares, 1) << name;
    }
}

TEST(Analyze, CountsAChartsReturnAsEnumerationDoesOnASmallDeck) {
    AnalyzeOptions options;
    options.deck = SmallDeck();
    options.stake = 20;
    options.threads = 2;
    const FinalHandTables tables(options.deck, 2);
    // The chart is derived from the same tables that Analyze is then given, so the enumeration
    // checks Analyze's counting of the chart and not the chart itself.
    const StrategyChart chart = DeriveChart(tables, options.deck, {options.stake, 2, 8}).chart;
    options.strategy = Strategy::Chart;
    options.chart = &chart;
    EXPECT_EQ(Analyze(options, tables).returnToPlayer, ReturnOf(Enumerated(options), options));
}

// The full-deck tables are built once for the suite, shared by every test in it, and deleted after
// the last one.
class FullDeckHolds : public ::testing::Test {
protected:
    static void SetUpTestSuite() { tables_ = new FinalHandTables(FullDeck()); }
    static void TearDownTestSuite() { delete tables_; }
    static FinalHandTables* tables_;
};
FinalHandTables* FullDeckHolds::tables_ = nullptr;

// The best value over every hold. The draw pool is 52 − (5 − jokers) = 47 + jokers cards; for
// example, two jokers leave three regular cards and a pool of 49.
ExactValue BestValue(const FinalHandTables& tables, const DealtHand& dealt,
                     const std::array<std::int64_t, kHandClassCount>& pay) {
    ExactValue best = -1;
    for (const Hold& hold : AllHolds(dealt))
        best = std::max(best, ValueOf(CountDraws(tables, dealt, hold), 47 + dealt.jokers, pay));
    return best;
}

// Five positions less `jokers` of distinct random cards (deck numbers), half
// the time from five neighbouring ranks: pairs and straight draws.
DealtHand RandomDeal(std::mt19937& random, int jokers) {
    DealtHand dealt;
    dealt.jokers = jokers;
    // A narrow deal takes a random block of 13 (card / 13) and a place from lowest to lowest + 4
    // within it; for example, block 2, lowest 3 and offset 4 give card 33. Repeated cards are
    // rejected and drawn again.
    const bool narrow = random() % 2 == 0;
    const int lowest = static_cast<int>(random() % 9);
    while (dealt.regular.size < 5 - jokers) {
        int card =
            narrow ? static_cast<int>(random() % 4) * 13 + lowest + static_cast<int>(random() % 5)
                   : static_cast<int>(random() % 52);
        if (std::find(dealt.regular.cards.begin(), dealt.regular.cards.begin() + dealt.regular.size,
                      card) == dealt.regular.cards.begin() + dealt.regular.size)
            dealt.regular.Add(card);
    }
    return dealt;
}

// The same hand with the four blocks of 13 randomly permuted: each card keeps its place within its
// block (card % 13), and the jokers are unchanged.
DealtHand WithSuitsChanged(const DealtHand& dealt, std::mt19937& random) {
    std::array<int, 4> suits = {0, 1, 2, 3};
    std::shuffle(suits.begin(), suits.end(), random);
    DealtHand changed;
    changed.jokers = dealt.jokers;
    for (int i = 0; i < dealt.regular.size; ++i)
        changed.regular.Add(suits[dealt.regular.cards[i] / 13] * 13 + dealt.regular.cards[i] % 13);
    return changed;
}

TEST_F(FullDeckHolds, ASuitChangeKeepsTheBestValue) {
    const auto pay = PayOf(AnalyzeOptions{});
    std::mt19937 random(3);
    for (int n = 0; n < 300; ++n) {
        // n % 3 gives zero to two jokers.
        DealtHand dealt = RandomDeal(random, n % 3);
        ASSERT_EQ(BestValue(*tables_, dealt, pay) ==
                      BestValue(*tables_, WithSuitsChanged(dealt, random), pay),
                  true)
            << "hand " << n;
    }
}

// The analyzer counts one hand of each suit orbit for the machine's holds as
// well, up to three jokers: the holds of the hand in all the orders it looks
// at must draw the same as those of the hand with its suits changed.
TEST_F(FullDeckHolds, TheMachinesHoldsDrawAlikeAfterASuitChange) {
    const Deck deck = FullDeck();
    auto drawsOf = [&](const DealtHand& dealt) {
        // The machine's holds are summed over the orders MachineHolds gives. Both the number of
        // holds and every draw count must survive a suit change unchanged.
        std::vector<Hold> holds = MachineHolds(deck, dealt);
        DrawCounts sum;
        for (const Hold& hold : holds) {
            DrawCounts draws = CountDraws(*tables_, dealt, hold);
            sum.replaced += draws.replaced;
            for (int added = 0; added <= 5; ++added)
                for (int c = 0; c < kHandClassCount; ++c)
                    sum.byNewJokers[added][c] += draws.byNewJokers[added][c];
        }
        return std::make_pair(holds.size(), sum);
    };
    std::mt19937 random(5);
    for (int n = 0; n < 600; ++n) {
        // n % 4 covers up to three jokers.
        DealtHand dealt = RandomDeal(random, n % 4);
        auto [orders, draws] = drawsOf(dealt);
        auto [changedOrders, changedDraws] = drawsOf(WithSuitsChanged(dealt, random));
        ASSERT_EQ(orders, changedOrders) << "hand " << n;
        ASSERT_EQ(draws.replaced, changedDraws.replaced) << "hand " << n;
        ASSERT_EQ(draws.byNewJokers, changedDraws.byNewJokers) << "hand " << n;
    }
}

// All holds valued at once against each hold valued on its own.
TEST_F(FullDeckHolds, TheBestHoldIsTheFirstOfTheHighestValue) {
    for (int stake : {1, 20}) {
        AnalyzeOptions options;
        options.stake = stake;
        const auto pay = PayOf(options);
        const PaidTables paid(*tables_, pay);
        std::mt19937 random(stake);
        for (int n = 0; n < 300; ++n) {
            // n % 6 covers zero to five jokers; with five there are no regular cards and the pool
            // is the whole 52.
            DealtHand dealt = RandomDeal(random, n % 6);
            const int pool = 52 - dealt.regular.size;
            Hold expected;
            ExactValue best = -1;
            // The expected hold is the first hold in AllHolds order with a strictly greater value,
            // so BestHold must break ties the same way.
            for (const Hold& hold : AllHolds(dealt)) {
                ExactValue value = ValueOf(CountDraws(*tables_, dealt, hold), pool, pay);
                if (value > best) {
                    best = value;
                    expected = hold;
                }
            }
            ASSERT_EQ(BestHold(paid, dealt, pool) == expected, true) << "hand " << n;
        }
    }
}

// The tables against the hands around a set counted one by one, for sets
// that leave up to three cards to add.
TEST_F(FullDeckHolds, CountEveryHandAroundASet) {
    std::mt19937 random(6);
    for (int n = 0; n < 60; ++n) {
        const int jokers = n % 5;
        // The set has 0 to 1 regular cards plus enough to reach two cards with the jokers; for
        // example, one joker gives a set of 1 or 2 cards and leaves 3 or 2 to add.
        const int size = std::max(0, 2 - jokers) + static_cast<int>(random() % 2);
        // A set that already fills the hand has nothing to add around it, so it is skipped.
        if (size >= 5 - jokers) continue;
        // This asks for 5 − size jokers only so that RandomDeal returns exactly `size` regular
        // cards; the jokers field is not used.
        DealtHand set = RandomDeal(random, 5 - size);
        ClassCounts expected{};
        std::vector<int> rest;
        for (int card = 0; card < 52; ++card)
            if (std::find(set.regular.cards.begin(), set.regular.cards.begin() + size, card) ==
                set.regular.cards.begin() + size)
                rest.push_back(card);
        // Every combination of the missing cards is taken from `rest`, indexed by position;
        // cards[] starts as all jokers, so the jokers fill the first positions.
        ForEachSubset(static_cast<int>(rest.size()), 5 - jokers - size, [&](const CardSet& more) {
            HandCards cards;
            cards.fill(kJoker);
            CardSet hand = set.regular;
            for (int i = 0; i < more.size; ++i)
                hand.Add(rest[more.cards[i]]);
            for (int i = 0; i < hand.size; ++i)
                cards[jokers + i] = hand.cards[i] + 1;
            expected[EvaluateCards(cards).handClass] += 1;
        });
        ASSERT_EQ(tables_->Containing(jokers, size, set.regular.Index()), expected) << "set " << n;
    }
}

// The machine's marks taken in every order of the positions give the same
// value as the orders the analyzer looks at.
TEST_F(FullDeckHolds, TheOrdersLeftOutChangeNothing) {
    const auto pay = PayOf(AnalyzeOptions{});
    const Deck deck = FullDeck();
    std::mt19937 random(4);
    for (int n = 0; n < 400; ++n) {
        DealtHand dealt;
        // Every fifth hand has two jokers, the one before it has one, and the rest have none.
        dealt.jokers = n % 5 == 4 ? 2 : n % 5 == 3 ? 1 : 0;
        // Many low pairs: the hands whose marks can depend on order.
        std::vector<int> cards = {1, 14, 2, 15};
        for (int i = 0; i < 12; ++i)
            cards.push_back(static_cast<int>(random() % 52));
        std::shuffle(cards.begin(), cards.end(), random);
        for (int card : cards) {
            bool taken = std::find(dealt.regular.cards.begin(),
                                   dealt.regular.cards.begin() + dealt.regular.size,
                                   card) != dealt.regular.cards.begin() + dealt.regular.size;
            // The first distinct cards are taken until the regular positions are full.
            if (!taken && dealt.regular.size < 5 - dealt.jokers) dealt.regular.Add(card);
        }
        Items items{};
        for (int j = 0; j < dealt.jokers; ++j)
            items[j] = kJokerItem;
        for (int i = 0; i < dealt.regular.size; ++i)
            items[dealt.jokers + i] = dealt.regular.cards[i];
        std::sort(items.begin(), items.end());
        ExactValue every = 0;
        int orders = 0;
        do {
            GameState s = Evaluated(deck, items);
            Hold hold;
            for (int p = 1; p <= 5; ++p) {
                if (HoldFlag(s, p) != 1) continue;
                if (items[p - 1] == kJokerItem)
                    hold.jokers += 1;
                else
                    hold.regular.Add(items[p - 1]);
            }
            every += ValueOf(CountDraws(*tables_, dealt, hold), 47 + dealt.jokers, pay);
            ++orders;
        } while (std::next_permutation(items.begin(), items.end()));
        std::vector<Hold> looked = MachineHolds(deck, dealt);
        ExactValue reduced = 0;
        for (const Hold& hold : looked)
            reduced += ValueOf(CountDraws(*tables_, dealt, hold), 47 + dealt.jokers, pay);
        // Cross-multiplying compares the mean over every order (every / orders) with the mean over
        // the analyzer's orders (reduced / looked.size()) without any division.
        ASSERT_EQ(every * static_cast<ExactValue>(looked.size()) == reduced * orders, true)
            << "hand " << n;
    }
}

TEST(AnalyzeCommand, RefusesABadStakeOrStrategy) {
    std::string cli = QUIBO_CLI;
    // Each argument on its own must make the command exit with status 2, and the output is
    // discarded; WEXITSTATUS takes the exit code out of the wait status that std::system returns.
    for (const char* args : {"--stake 0", "--stake 151", "--strategy best", "--threads 0"}) {
        int status = std::system((cli + " analyze " + args + " > /dev/null 2>&1").c_str());
        EXPECT_EQ(WEXITSTATUS(status), 2) << args;
    }
}

// Each "...Decimal" number beside the exact fraction, as a string, that it approximates.
void ExpectFractionsWithTheirDecimals(const nlohmann::ordered_json& object, std::size_t pairs) {
    const std::string suffix = "Decimal";
    std::size_t found = 0;
    for (const auto& [key, decimal] : object.items()) {
        // A key of the form "xDecimal" is paired with key "x". A key that is only the suffix
        // itself is not treated as a pair.
        if (key.size() <= suffix.size() || !key.ends_with(suffix)) continue;
        ++found;
        const auto& exact = object[key.substr(0, key.size() - suffix.size())];
        ASSERT_TRUE(exact.is_string()) << key;
        ASSERT_TRUE(decimal.is_number()) << key << ": " << decimal;
        // The number must match the fraction's double to within EXPECT_DOUBLE_EQ's few ULPs.
        // `found` must then equal `pairs` exactly, so an extra or a missing pair fails.
        EXPECT_DOUBLE_EQ(decimal.get<double>(), mpq_class(exact.get<std::string>()).get_d()) << key;
    }
    EXPECT_EQ(found, pairs) << object;
}

TEST(AnalyzeReport, GivesExactFractionsAsStringsAndTheirDecimalsAsNumbers) {
    AnalyzeOptions options;
    options.strategy = Strategy::Optimal;
    AnalyzeResult optimal, machine;
    optimal.returnToPlayer = mpq_class(7, 8);
    machine.returnToPlayer = mpq_class(5, 8);
    optimal.probability.fill(mpq_class(1, 13));
    optimal.returnShare.fill(mpq_class(1, 16));
    optimal.bonusShare = mpq_class(1, 3);
    const nlohmann::ordered_json report = AnalyzeJson(options, optimal, &machine, 1.0);
    ExpectFractionsWithTheirDecimals(report, 4);  // the return, the variance, the bonus, the gap
    // The gap is the optimal return minus the machine's: 7/8 − 5/8 = 1/4, written as an exact
    // fraction string.
    EXPECT_EQ(report["gapToMachine"], "1/4");
    for (const auto& row : report["classes"])
        ExpectFractionsWithTheirDecimals(row, 3);  // probability, return, variance share
}

}  // namespace
}  // namespace quibo::analyze
