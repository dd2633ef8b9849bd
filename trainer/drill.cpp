#include "trainer/drill.h"

#include <algorithm>

#include "core/cards.h"
#include "core/evaluator.h"
#include "trainer/draw_weights.h"
#include "trainer/payouts.h"

namespace quibo {

bool StartDrill(Drill& drill, std::vector<DrillHand> hands) {
    if (hands.empty()) return false;
    drill = Drill{};
    drill.hands = std::move(hands);
    DealDrillHand(drill);
    return true;
}

void DealDrillHand(Drill& drill) {
    const DrillHand& hand = drill.hands[drill.dealt % drill.hands.size()];
    drill.dealt += 1;
    drill.table = hand.cards;
    drill.holds = 0;
    drill.drawn = false;
    drill.finalClass = 0;
    drill.won = 0;
    WatchLaidOutHand(drill.score, hand.cards, hand.stake, ValueHolds(hand.cards, hand.stake));
}

void ToggleDrillHold(Drill& drill, int position) {
    if (drill.drawn || position < 1 || position > 5) return;
    drill.holds ^= 1 << (position - 1);
}

void DrawDrillHand(Drill& drill, std::mt19937_64& random) {
    if (drill.drawn) return;
    const HandCards dealt = drill.table;
    std::vector<int> pool;
    for (int card = 1; card <= 52; ++card)
        if (std::find(dealt.begin(), dealt.end(), card) == dealt.end()) pool.push_back(card);
    std::uniform_int_distribution<int> lot(1, kLots);
    for (int p = 0; p < 5; ++p) {
        if (drill.holds & (1 << p)) continue;
        if (lot(random) == 1) {
            drill.table[p] = kJoker;
            continue;
        }
        std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
        const std::size_t at = pick(random);
        drill.table[p] = pool[at];
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    }
    drill.drawn = true;
    drill.finalClass = EvaluateCards(drill.table).handClass;
    drill.won = PayoutsAt(drill.score.stake)[drill.finalClass];
    JudgeDraw(drill.score, drill.holds);
}

}  // namespace quibo
