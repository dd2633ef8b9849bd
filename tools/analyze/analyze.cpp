// The exact return: every dealt hand (five regular cards, each position a
// joker with chance 1/39) is weighed with the draws its hold can make. Draws
// are counted from the final-hand tables by inclusion-exclusion, so nothing
// is enumerated beyond the dealt hands; the chances are summed as integers
// per (dealt jokers, replaced positions, jokers drawn) and turned into one
// exact rational at the end. The best hold of a hand is found with all its
// holds valued together (best_hold.h), and on the full deck every strategy
// counts one hand of each suit orbit for the whole orbit (dealt_hands.h).
#include "tools/analyze/analyze.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <optional>
#include <vector>

#include "core/cards.h"
#include "tools/analyze/best_hold.h"
#include "tools/analyze/chart_hold.h"
#include "tools/analyze/dealt_hands.h"
#include "tools/parallel.h"

namespace quibo::analyze {

namespace {

// Every hand's weight is scaled by 5! so that a hand whose marks depend on
// the order of its positions can give each distinct order its share.
constexpr std::int64_t kOrderScale = 120;

using Count = Int128;

// Sums of final-hand counts by [dealt jokers][replaced][jokers drawn][class].
struct Tally {
    std::array<std::array<std::array<std::array<Count, kHandClassCount>, 6>, 6>, 6> counts{};

    void Add(int dealtJokers, const DrawCounts& draws, std::int64_t weight) {
        for (int added = 0; added <= draws.replaced; ++added)
            for (int c = 0; c < kHandClassCount; ++c)
                counts[dealtJokers][draws.replaced][added][c] +=
                    Count(weight) * draws.byNewJokers[added][c];
    }
    void Merge(const Tally& other) {
        for (int j = 0; j < 6; ++j)
            for (int k = 0; k < 6; ++k)
                for (int a = 0; a < 6; ++a)
                    for (int c = 0; c < kHandClassCount; ++c)
                        counts[j][k][a][c] += other.counts[j][k][a][c];
    }
};

mpz_class ToMpz(Count value) {
    bool negative = value < 0;
    UInt128 magnitude = negative ? -static_cast<UInt128>(value) : static_cast<UInt128>(value);
    mpz_class result(static_cast<unsigned long>(magnitude >> 64));
    result <<= 64;
    result += mpz_class(static_cast<unsigned long>(magnitude & ~0ULL));
    return negative ? mpz_class(-result) : result;
}

mpz_class Power(int base, int exponent) {
    mpz_class result;
    mpz_ui_pow_ui(result.get_mpz_t(), base, exponent);
    return result;
}

bool IsFullDeck(const Deck& deck) {
    return deck == FullDeck();
}

struct Worker {
    const AnalyzeOptions& options;
    const FinalHandTables& tables;
    const PaidTables* paid;  // for the best holds and the chart
    Tally tally;
    std::uint64_t evaluated = 0;

    void Deal(const DealtHand& dealt, int orbit) {
        ++evaluated;
        const int pool = tables.DeckSize() - dealt.regular.size;
        if (options.strategy == Strategy::Optimal) {
            tally.Add(dealt.jokers, CountDraws(tables, dealt, BestHold(*paid, dealt, pool)),
                      kOrderScale * orbit);
            return;
        }
        if (options.strategy == Strategy::Chart) {
            const Hold hold = ChartHoldOfDealt(*options.chart, *paid, options.deck, dealt, pool);
            tally.Add(dealt.jokers, CountDraws(tables, dealt, hold), kOrderScale * orbit);
            return;
        }
        const std::vector<Hold> holds = MachineHolds(options.deck, dealt);
        const std::int64_t share = kOrderScale / static_cast<std::int64_t>(holds.size()) * orbit;
        // Each hold counted once, weighed by the orders that mark it.
        for (auto hold = holds.begin(); hold != holds.end(); ++hold)
            if (std::find(holds.begin(), hold, *hold) == hold)
                tally.Add(dealt.jokers, CountDraws(tables, dealt, *hold),
                          share * std::count(hold, holds.end(), *hold));
    }
};

}  // namespace

Payouts PayOf(const AnalyzeOptions& options) {
    return PayoutsAt(options.stake, options.multipliers, options.bonus);
}

AnalyzeResult Analyze(const AnalyzeOptions& options) {
    return Analyze(options, FinalHandTables(options.deck, options.threads));
}

AnalyzeResult AnalyzeAtStake(const FinalHandTables& tables, Strategy strategy, int stake,
                             int threads, const StrategyChart* chart) {
    AnalyzeOptions options;
    options.strategy = strategy;
    options.stake = stake;
    options.threads = threads;
    options.chart = chart;
    return Analyze(options, tables);
}

AnalyzeResult Analyze(const AnalyzeOptions& options, const FinalHandTables& tables,
                      const std::function<void(double)>& progress) {
    const int n = static_cast<int>(options.deck.size());
    const auto pay = PayOf(options);
    const std::uint64_t total = DealtHandCount(n);

    std::optional<PaidTables> paid;
    if (options.strategy != Strategy::Machine) paid.emplace(tables, pay);
    std::vector<Worker> workers;
    for (int t = 0; t < options.threads; ++t)
        workers.push_back(Worker{options, tables, paid ? &*paid : nullptr, {}, 0});
    // The machine's marks follow the cards too, as its evaluator compares
    // suits without reading them, except with four jokers, where its flush
    // test reads the jokers' own suit.
    DealtWalk walk{n, options.threads, IsFullDeck(options.deck)};
    if (options.strategy == Strategy::Machine) walk.orbitsBelowJokers = 4;
    std::atomic<std::uint64_t> walked{0};
    WalkDealtHands(
        walk, [&](int t, const DealtHand& dealt, int orbit) { workers[t].Deal(dealt, orbit); },
        walked,
        [&] {
            if (progress) progress(double(walked) / total);
        });

    Tally tally;
    AnalyzeResult result;
    for (const Worker& w : workers) {
        tally.Merge(w.tally);
        result.dealtHands += w.evaluated;
    }
    // chance of the deal x chance of the draw's jokers / ways to draw the rest
    for (int dealt = 0; dealt <= 5; ++dealt) {
        int pool = n - (5 - dealt);
        mpq_class deal(mpz_class(kChoose(5, dealt)) * Power(kLots - 1, 5 - dealt),
                       Power(kLots, 5) * mpz_class(kChoose(n, 5 - dealt)) * kOrderScale);
        for (int replaced = 0; replaced <= 5; ++replaced)
            for (int added = 0; added <= replaced; ++added) {
                if (kChoose(pool, replaced - added) == 0) continue;
                mpq_class draw(
                    mpz_class(kChoose(replaced, added)) * Power(kLots - 1, replaced - added),
                    Power(kLots, replaced) * mpz_class(kChoose(pool, replaced - added)));
                mpq_class weight = deal * draw;
                for (int c = 0; c < kHandClassCount; ++c)
                    result.probability[c] +=
                        weight * ToMpz(tally.counts[dealt][replaced][added][c]);
            }
    }
    for (int c = 0; c < kHandClassCount; ++c) {
        result.probability[c].canonicalize();
        mpq_class share = result.probability[c] * pay[c] / options.stake;
        if (c == kEightsFull) {
            mpq_class table = result.probability[c] * options.multipliers[PayRowOfClass(c)];
            result.bonusShare = share - table;
            share = table;
        }
        result.returnShare[c] = share;
        result.returnToPlayer += result.returnShare[c];
    }
    result.returnToPlayer += result.bonusShare;
    result.returnToPlayer.canonicalize();
    result.bonusShare.canonicalize();
    result.spread = SpreadOf(result.probability, pay, options.stake);
    return result;
}

std::string DecimalText(const mpq_class& value, int digits) {
    mpz_class scale = Power(10, digits);
    mpz_class scaled = value.get_num() * scale * 2 + value.get_den();
    scaled /= value.get_den() * 2;  // rounded to the nearest last digit
    std::string text = scaled.get_str();
    if (static_cast<int>(text.size()) <= digits) text.insert(0, digits + 1 - text.size(), '0');
    text.insert(text.size() - digits, ".");
    return text;
}

namespace {

const char* StrategyName(Strategy s) {
    constexpr const char* kNames[] = {"machine", "optimal", "chart"};
    return kNames[static_cast<int>(s)];
}

}  // namespace

std::string AnalyzeTable(const AnalyzeOptions& options, const AnalyzeResult& result,
                         const AnalyzeResult* machine, double seconds) {
    std::string out;
    char line[200];
    auto add = [&](const char* format, auto... values) {
        std::snprintf(line, sizeof line, format, values...);
        out += line;
    };
    add("strategy %s, stake %d, %llu dealt hands evaluated in %.2f s\n",
        StrategyName(options.strategy), options.stake,
        static_cast<unsigned long long>(result.dealtHands), seconds);
    out += "return to player  " + DecimalText(result.returnToPlayer) + "\n";
    out += "exactly           " + result.returnToPlayer.get_str() + "\n";
    add("variance          %s  (standard deviation %.6f a unit staked)\n",
        DecimalText(result.spread.variance).c_str(), StandardDeviation(result.spread.variance));
    add("%-16s %16s %16s %16s\n", "class", "probability", "return", "variance share");
    for (int c = 0; c < kHandClassCount; ++c)
        add("%-16s %16s %16s %16s\n", ClassName(c), DecimalText(result.probability[c]).c_str(),
            DecimalText(result.returnShare[c]).c_str(),
            DecimalText(result.spread.share[c]).c_str());
    add("%-16s %16s %16s\n", "888 bonus", "", DecimalText(result.bonusShare).c_str());
    if (machine)
        out += "gap to the machine's holds  " +
               DecimalText(result.returnToPlayer - machine->returnToPlayer) + "\n";
    return out;
}

// Exact fractions as strings ("3/8"), their decimals as numbers, as simulate
// reports its decimals.
nlohmann::ordered_json AnalyzeJson(const AnalyzeOptions& options, const AnalyzeResult& result,
                                   const AnalyzeResult* machine, double seconds) {
    nlohmann::ordered_json classes = nlohmann::ordered_json::array();
    for (int c = 0; c < kHandClassCount; ++c)
        classes.push_back({{"class", c},
                           {"name", ClassName(c)},
                           {"probability", result.probability[c].get_str()},
                           {"probabilityDecimal", result.probability[c].get_d()},
                           {"return", result.returnShare[c].get_str()},
                           {"returnDecimal", result.returnShare[c].get_d()},
                           {"varianceShare", result.spread.share[c].get_str()},
                           {"varianceShareDecimal", result.spread.share[c].get_d()}});
    nlohmann::ordered_json report = {
        {"strategy", StrategyName(options.strategy)},
        {"stake", options.stake},
        {"returnToPlayer", result.returnToPlayer.get_str()},
        {"returnToPlayerDecimal", result.returnToPlayer.get_d()},
        {"variance", result.spread.variance.get_str()},
        {"varianceDecimal", result.spread.variance.get_d()},
        {"standardDeviation", StandardDeviation(result.spread.variance)},
        {"classes", classes},
        {"bonusReturn", result.bonusShare.get_str()},
        {"bonusReturnDecimal", result.bonusShare.get_d()},
        {"dealtHands", result.dealtHands},
        {"seconds", seconds}};
    if (machine) {
        mpq_class gap = result.returnToPlayer - machine->returnToPlayer;
        report["gapToMachine"] = gap.get_str();
        report["gapToMachineDecimal"] = gap.get_d();
    }
    return report;
}

}  // namespace quibo::analyze
