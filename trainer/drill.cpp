/*
 * Runs the practice table. PickDrillHands chooses the hands, and StartDrill resets a Drill and
 * deals the first. For each hand the holds are toggled and DrawDrillHand finishes it, then
 * DealDrillHand moves on. The drill's TrainerSession sees each hand through WatchLaidOutHand when
 * it is dealt and judges the holds through JudgeDraw after the draw.
 */
#include "trainer/drill.h"

#include <algorithm>

#include "core/cards.h"
#include "core/evaluator.h"
#include "trainer/draw_weights.h"
#include "trainer/payouts.h"

namespace quibo {

namespace {

// What the best hold is worth above the next best worth less, per unit
// staked: holds worth the same (jokers kept in other places, suits alike)
// are one choice.
double Margin(const DrillHand& hand) {
    // The first hold in the list whose scaled worth is below holds[0] sets the margin. When every
    // hold is worth the same, the margin is 0, the closest call possible.
    const HoldValues values = ValueHolds(hand.cards, hand.stake);
    for (const HoldValue& hold : values.holds)
        if (hold.scaled < values.holds[0].scaled)
            return ToDouble(CostAgainstBest(values, hold.marks));
    return 0;
}

// Hands match only with the same cards in the same places and the same stake; the same cards in
// another order count as a different hand.
bool SameHand(const DrillHand& a, const DrillHand& b) {
    return a.cards == b.cards && a.stake == b.stake;
}

}  // namespace

std::vector<DrillHand> PickDrillHands(std::vector<DrillHand> mistakes,
                                      const std::vector<DrillHand>& recent, int closeCalls) {
    std::vector<std::pair<double, DrillHand>> calls;
    for (const DrillHand& hand : recent) {
        auto same = [&](const DrillHand& other) { return SameHand(hand, other); };
        // A recent hand is skipped when it is already among the mistakes or already chosen, so
        // repeats in `recent` count once.
        if (std::none_of(mistakes.begin(), mistakes.end(), same) &&
            std::none_of(calls.begin(), calls.end(), [&](const auto& c) { return same(c.second); }))
            calls.emplace_back(Margin(hand), hand);
    }
    // The smallest margins come first, and the stable sort keeps the order of `recent` among equal
    // margins.
    std::stable_sort(calls.begin(), calls.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // A closeCalls of 0 or less adds nothing; more than are available adds them all.
    for (int i = 0; i < std::min<int>(closeCalls, static_cast<int>(calls.size())); ++i)
        mistakes.push_back(calls[i].second);
    return mistakes;
}

bool StartDrill(Drill& drill, std::vector<DrillHand> hands) {
    if (hands.empty()) return false;
    // The reset clears the deal count, the table and the drill's score before the new hands go in.
    drill = Drill{};
    drill.hands = std::move(hands);
    DealDrillHand(drill);
    return true;
}

void DealDrillHand(Drill& drill) {
    // The index wraps round the list: with 3 hands, the fourth deal repeats hands[0]. StartDrill's
    // refusal of an empty list keeps the modulo defined.
    const DrillHand& hand = drill.hands[drill.dealt % drill.hands.size()];
    drill.dealt += 1;
    drill.table = hand.cards;
    drill.holds = 0;
    drill.drawn = false;
    drill.finalClass = 0;
    drill.won = 0;
    // The score is given the hand and its hold values before any hold is chosen, and JudgeDraw
    // later compares the chosen marks with them.
    WatchLaidOutHand(drill.score, hand.cards, hand.stake, ValueHolds(hand.cards, hand.stake));
}

void ToggleDrillHold(Drill& drill, int position) {
    // Positions 1 to 5 map to bits 0 to 4.
    if (drill.drawn || position < 1 || position > 5) return;
    drill.holds ^= 1 << (position - 1);
}

void DrawDrillHand(Drill& drill, std::mt19937_64& random) {
    if (drill.drawn) return;
    const HandCards dealt = drill.table;
    std::vector<int> pool;
    // Cards are numbered 1 to 52, and all five dealt cards are left out of the pool, the discarded
    // ones too.
    for (int card = 1; card <= 52; ++card)
        if (std::find(dealt.begin(), dealt.end(), card) == dealt.end()) pool.push_back(card);
    std::uniform_int_distribution<int> lot(1, kLots);
    for (int p = 0; p < 5; ++p) {
        if (drill.holds & (1 << p)) continue;
        // Each replaced position turns into a joker with chance 1/39, before any card is picked
        // for it.
        if (lot(random) == 1) {
            drill.table[p] = kJoker;
            continue;
        }
        std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
        const std::size_t at = pick(random);
        drill.table[p] = pool[at];
        // Removing the picked card keeps any card from being drawn twice.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    }
    drill.drawn = true;
    drill.finalClass = EvaluateCards(drill.table).handClass;
    // The final hand is paid at the score's stake.
    drill.won = PayoutsAt(drill.score.stake)[drill.finalClass];
    JudgeDraw(drill.score, drill.holds);
}

}  // namespace quibo
