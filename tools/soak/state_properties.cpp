#include "tools/soak/state_properties.h"

#include <bitset>

#include "core/double_up_states.h"
#include "core/sequence_steps.h"

namespace quibo::soak {
namespace {

std::string NoNegativeAmount(const Machine& m) {
    const GameState& s = m.state;
    const std::pair<const char*, long long> amounts[] = {
        {"credit", s.credit},           {"stake", s.stake},
        {"lastStake", s.lastStake},     {"lostStake", s.lostStake},
        {"bonusAmount", s.bonusAmount}, {"nPool", s.nPool},
        {"nPoolPayout", s.nPoolPayout}, {"wPool", s.wPool}};
    for (const auto& [name, amount] : amounts)
        if (amount < 0) return std::string(name) + " is " + std::to_string(amount);
    return {};
}

std::string SoundHand(const Machine& m) {
    const GameState& s = m.state;
    if (s.handPhase < 0 || s.handPhase > 2) return "handPhase is " + std::to_string(s.handPhase);
    std::bitset<53> dealt;
    for (int p = 1; p <= 5; ++p) {
        int card = Card(s, p);
        if (card < 0 || card > 52)
            return "card" + std::to_string(p) + " is " + std::to_string(card);
        if (card > 0 && dealt[card]) return "card " + std::to_string(card) + " is dealt twice";
        if (card > 0) dealt[card] = true;
    }
    return {};
}

// A card's picture shows only where the hand or the double-up puts it, and
// a joker's only on a position that holds the joker.
std::string PicturesInPlace(const Machine& m) {
    const GameState& s = m.state;
    std::bitset<53> placed;
    auto place = [&placed](int card) {
        if (card >= 0 && card <= 52) placed[card] = true;
    };
    for (int p = 1; p <= 5; ++p)
        place(Card(s, p));
    for (int k = 1; k <= 6; ++k)
        place(History(s, k));
    place(s.doubleUpCard);
    for (int card = 1; card <= 52; ++card)
        if (!placed[card] && At(m.screen, CardElem(card)).visible)
            return "card " + std::to_string(card) + " is shown but in no place";
    for (int p = 1; p <= 5; ++p)
        if (At(m.screen, JokerElem(p)).visible && Card(s, p) != 0)
            return "a joker is shown on position " + std::to_string(p) + ", which holds card " +
                   std::to_string(Card(s, p));
    return {};
}

// The win is not whole while its 888 bonus is counted into it: it can be
// neither gambled (a lost guess would leave the bonus running into the next
// hand) nor collected.
std::string BonusCountedWhole(const Machine& m) {
    const GameState& s = m.state;
    if (s.bonusActive != 1) return {};
    if (s.doubleUpState == kDoubleUpArmed) return "a double-up is armed while the bonus is counted";
    if (s.collectActive == 1) return "the win is collected while the bonus is counted";
    return {};
}

std::string MetersShowTheMoney(const Machine& m) {
    const GameState& s = m.state;
    if (At(m.screen, Elem::LabelM).caption != NumberText(s.credit))
        return "the credit meter shows " + At(m.screen, Elem::LabelM).caption + " for " +
               std::to_string(s.credit);
    if (At(m.screen, Elem::LabelN).caption != NumberText(s.stake))
        return "the stake meter shows " + At(m.screen, Elem::LabelN).caption + " for " +
               std::to_string(s.stake);
    return {};
}

}  // namespace

std::vector<StateProperty> MachineProperties() {
    return {{"no negative amount", NoNegativeAmount},
            {"sound hand", SoundHand},
            {"card pictures", PicturesInPlace},
            {"bonus counted whole", BonusCountedWhole},
            {"meters", MetersShowTheMoney}};
}

// A digit pressed three times between two ticks leaves a counter of 3, which
// the labels' section neither shows nor folds: the machine has always done so.
std::string HoldLabels(const Machine& m) {
    const GameState& s = m.state;
    if (!(s.handPhase == 1 && s.slideActive == 0 && s.sequenceStep == kStepIdle)) return {};
    for (int p = 1; p <= 5; ++p) {
        if (HoldFlag(s, p) > 1) continue;
        if (At(m.screen, HoldElem(p)).visible != (HoldFlag(s, p) == 1))
            return "Hold" + std::to_string(p) + " is " +
                   (At(m.screen, HoldElem(p)).visible ? "shown" : "hidden") + " for counter " +
                   std::to_string(HoldFlag(s, p));
    }
    return {};
}

}  // namespace quibo::soak
