#include "trainer/rank_classes.h"

#include <memory>
#include <vector>

#include "core/cards.h"
#include "core/evaluator.h"

namespace quibo {

namespace {

using ClassTable = std::array<ClassesByRanks, 6>;

bool AllDifferent(const std::vector<int>& ascending) {
    for (std::size_t i = 1; i < ascending.size(); ++i)
        if (ascending[i] == ascending[i - 1]) return false;
    return true;
}

// A hand of these ascending ranks after the jokers: each further card of a
// rank in the next suit, and when that leaves them all spades without
// oneSuit, the first card a club.
int EvaluatedClass(int jokers, const std::vector<int>& ranks, bool oneSuit) {
    HandCards cards;
    cards.fill(kJoker);
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        int suit = 0;
        for (std::size_t j = 0; j < i; ++j)
            suit += ranks[j] == ranks[i];
        cards[jokers + i] = suit * 13 + ranks[i];
    }
    if (!oneSuit && ranks.size() > 1 && AllDifferent(ranks)) cards[jokers] += 13;
    return EvaluateCards(cards).handClass;
}

// Visits every ascending list of `left` more ranks from `from` up, no rank
// more than four times.
template <typename Visit>
void ForEachRanks(std::vector<int>& ranks, int from, int left, Visit visit) {
    if (left == 0) {
        visit(ranks);
        return;
    }
    for (int rank = from; rank <= 13; ++rank) {
        int copies = 0;
        for (int r : ranks)
            copies += r == rank;
        if (copies == 4) continue;
        ranks.push_back(rank);
        ForEachRanks(ranks, rank, left - 1, visit);
        ranks.pop_back();
    }
}

const ClassTable& Table() {
    static const auto kTable = [] {
        auto table = std::make_unique<ClassTable>();
        for (int jokers = 0; jokers <= 5; ++jokers) {
            std::vector<int> ranks;
            ForEachRanks(ranks, 1, 5 - jokers, [&](const std::vector<int>& ascending) {
                RanksKey key;
                for (int rank : ascending)
                    key.Add(rank);
                for (bool oneSuit : {false, true}) {
                    if (oneSuit && (ascending.size() < 2 || !AllDifferent(ascending))) continue;
                    (*table)[jokers][oneSuit][key.key] =
                        static_cast<std::uint8_t>(EvaluatedClass(jokers, ascending, oneSuit));
                }
            });
        }
        return table;
    }();
    return *kTable;
}

}  // namespace

const ClassesByRanks& ClassesWithJokers(int jokers) {
    return Table()[jokers];
}

}  // namespace quibo
