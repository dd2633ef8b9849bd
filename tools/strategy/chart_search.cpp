#include "tools/strategy/chart_search.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "tools/strategy/pattern_hands.h"

namespace quibo::analyze {

namespace {

constexpr int kOff = std::numeric_limits<int>::max();  // the rank of a pattern off the chart
constexpr double kGain = 1e-12;                        // below this a move is noise in the sums
constexpr int kMostSweeps = 100;

// A ranking of the patterns and, for every hand, the offer it keeps.
class Ranking {
public:
    explicit Ranking(const PatternHands& hands) : hands_(hands) {
        const int patterns = hands.PatternCount();
        offering_.resize(patterns);
        for (int h = 0; h < hands.HandCount(); ++h)
            for (std::uint32_t o = hands.begin[h]; o < hands.begin[h + 1]; ++o)
                offering_[hands.pattern[o]].push_back({h, o});
        order_ = FirstOrder();
        rank_.assign(patterns, kOff);
        Renumber();
        kept_.resize(hands.HandCount());
        for (int h = 0; h < hands.HandCount(); ++h)
            kept_[h] = Highest(h, kNone);
    }

    // Moves patterns up or down while that raises the return.
    void Improve() {
        for (int sweep = 0; sweep < kMostSweeps; ++sweep) {
            bool moved = false;
            const std::vector<int> patterns = order_;
            for (int p : patterns)
                moved = MoveBest(p) || moved;
            if (!moved) return;
        }
    }

    // Takes off the chart the patterns no hand keeps.
    void DropUnkept() {
        std::vector<bool> used(hands_.PatternCount());
        for (std::uint32_t o : kept_)
            used[hands_.pattern[o]] = true;
        std::erase_if(order_, [&](int p) { return !used[p]; });
        Renumber();
    }

    // Takes off the line that costs the least, when that is less than
    // `leastWorth` or the chart is longer than `maxLines`; false when none is.
    bool DropCheapest(int maxLines, double leastWorth) {
        std::vector<double> loss(hands_.PatternCount(), 0);
        std::vector<bool> needed(hands_.PatternCount(), false);
        for (int h = 0; h < hands_.HandCount(); ++h) {
            const std::uint32_t kept = kept_[h];
            const std::uint32_t next = Highest(h, kept);
            if (next == kNone) {
                needed[hands_.pattern[kept]] = true;
                continue;
            }
            loss[hands_.pattern[kept]] +=
                hands_.chance[h] * (hands_.worth[kept] - hands_.worth[next]);
        }
        int cheapest = -1;
        for (int p : order_)
            if (!needed[p] && (cheapest < 0 || loss[p] < loss[cheapest])) cheapest = p;
        if (cheapest < 0) return false;
        if (static_cast<int>(order_.size()) <= maxLines && loss[cheapest] >= leastWorth)
            return false;
        std::erase(order_, cheapest);
        Renumber();
        for (auto [h, o] : offering_[cheapest])
            if (kept_[h] == o) kept_[h] = Highest(h, kNone);
        return true;
    }

    const std::vector<int>& Order() const { return order_; }
    std::uint32_t Kept(int hand) const { return kept_[hand]; }

private:
    static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

    struct Offering {
        int hand;
        std::uint32_t offer;
    };

    // Patterns by their mean worth where they are offered, the richest first.
    std::vector<int> FirstOrder() const {
        std::vector<double> sum(hands_.PatternCount()), weight(hands_.PatternCount());
        for (int h = 0; h < hands_.HandCount(); ++h)
            for (std::uint32_t o = hands_.begin[h]; o < hands_.begin[h + 1]; ++o) {
                sum[hands_.pattern[o]] += hands_.chance[h] * hands_.worth[o];
                weight[hands_.pattern[o]] += hands_.chance[h];
            }
        std::vector<int> order(hands_.PatternCount());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return sum[a] / weight[a] > sum[b] / weight[b]; });
        return order;
    }

    void Renumber() {
        std::fill(rank_.begin(), rank_.end(), kOff);
        for (int i = 0; i < static_cast<int>(order_.size()); ++i)
            rank_[order_[i]] = i;
    }

    // The hand's offer of the highest rank on the chart, leaving out `skip`.
    std::uint32_t Highest(int h, std::uint32_t skip) const {
        std::uint32_t best = kNone;
        int bestRank = kOff;
        for (std::uint32_t o = hands_.begin[h]; o < hands_.begin[h + 1]; ++o) {
            const int rank = rank_[hands_.pattern[o]];
            if (o != skip && rank < bestRank) {
                best = o;
                bestRank = rank;
            }
        }
        return best;
    }

    // Puts pattern p where it raises the return most. Ranks below are those
    // of the order without p; p goes in before the pattern at `place`.
    bool MoveBest(int p) {
        const int from = rank_[p];
        const int lines = static_cast<int>(order_.size());
        auto without = [&](int rank) { return rank < from ? rank : rank - 1; };
        std::vector<double> change(lines + 1, 0);  // differences over places
        for (auto [h, o] : offering_[p]) {
            const std::uint32_t kept = kept_[h];
            const double chance = hands_.chance[h];
            if (kept == o) {
                // p leaves the hand to its next pattern once it goes below it.
                const std::uint32_t next = Highest(h, o);
                if (next == kNone) continue;
                change[without(rank_[hands_.pattern[next]]) + 1] +=
                    chance * (hands_.worth[next] - hands_.worth[o]);
            } else {
                // p takes the hand once it goes above the pattern kept.
                const double gain = chance * (hands_.worth[o] - hands_.worth[kept]);
                change[0] += gain;
                change[without(rank_[hands_.pattern[kept]]) + 1] -= gain;
            }
        }
        double sum = 0, atFrom = 0, best = -std::numeric_limits<double>::infinity();
        int place = from;
        for (int q = 0; q < lines; ++q) {
            sum += change[q];
            if (q == from) atFrom = sum;
            if (sum > best) {
                best = sum;
                place = q;
            }
        }
        if (best - atFrom <= kGain) return false;
        order_.erase(order_.begin() + from);
        order_.insert(order_.begin() + place, p);
        Renumber();
        for (auto [h, o] : offering_[p])
            kept_[h] = Highest(h, kNone);
        return true;
    }

    const PatternHands& hands_;
    std::vector<std::vector<Offering>> offering_;  // by pattern
    std::vector<int> order_;                       // the patterns on the chart, best first
    std::vector<int> rank_;                        // by pattern: its place, or kOff
    std::vector<std::uint32_t> kept_;              // by hand: the offer kept
};

std::vector<ChartException> Exceptions(const PatternHands& hands, const Ranking& ranking,
                                       int kept) {
    std::vector<ChartException> all;
    for (int h = 0; h < hands.HandCount(); ++h) {
        const double loss = hands.chance[h] * (hands.best[h] - hands.worth[ranking.Kept(h)]);
        if (loss > 0) all.push_back({hands.dealt[h], hands.chance[h], loss});
    }
    const auto end = all.begin() + std::min<std::ptrdiff_t>(kept, all.size());
    std::partial_sort(
        all.begin(), end, all.end(),
        [](const ChartException& a, const ChartException& b) { return a.loss > b.loss; });
    all.erase(end, all.end());
    return all;
}

}  // namespace

DerivedChart DeriveChart(const FinalHandTables& tables, const Deck& deck,
                         const ChartSearchOptions& options, int exceptionsKept) {
    const PatternHands hands = GatherPatternHands(tables, deck, options.stake, options.threads);
    Ranking ranking(hands);
    ranking.Improve();
    ranking.DropUnkept();
    while (ranking.DropCheapest(options.maxLines, options.leastLineWorth)) {
        ranking.Improve();
        ranking.DropUnkept();
    }
    DerivedChart derived;
    for (int p : ranking.Order())
        derived.chart.lines.push_back(hands.patternIds[p]);
    for (int h = 0; h < hands.HandCount(); ++h) {
        derived.chartReturn += hands.chance[h] * hands.worth[ranking.Kept(h)];
        derived.bestReturn += hands.chance[h] * hands.best[h];
    }
    derived.exceptions = Exceptions(hands, ranking, exceptionsKept);
    return derived;
}

}  // namespace quibo::analyze
