#include "sound/cues.h"

#include "core/hand_class.h"

namespace quibo {
namespace {

// A sliding card has landed once it is as wide as the layout draws a card.
int FullCardWidth() {
    static const int width = At(CreateScreen(), CardElem(1)).width;
    return width;
}

bool CardOpen(const Machine& m, int position) {
    const int card = Card(m.state, position);
    const Element& picture = At(m.screen, card > 0 ? CardElem(card) : JokerElem(position));
    return picture.visible && picture.width == FullCardWidth();
}

int LitRow(const Screen& screen) {
    for (int row = 1; row <= kPayRowCount; ++row) {
        const auto& back = At(screen, RowNameElem(row)).back;
        if (back && *back != PaletteColour(0)) return row;
    }
    return 0;
}

bool AnyCameUp(const std::array<bool, 5>& before, const std::array<bool, 5>& after) {
    for (int k = 0; k < 5; ++k)
        if (after[k] && !before[k]) return true;
    return false;
}

}  // namespace

CueSnapshot TakeCueSnapshot(const Machine& m) {
    const GameState& s = m.state;
    CueSnapshot shot;
    for (int p = 1; p <= 5; ++p) {
        shot.cardOpen[p - 1] = CardOpen(m, p);
        shot.holdShown[p - 1] = At(m.screen, HoldElem(p)).visible;
    }
    shot.litRow = LitRow(m.screen);
    shot.goodluckShown = At(m.screen, Elem::goodluck).visible;
    shot.thankShown = At(m.screen, Elem::thank).visible;
    shot.sliding = s.slideActive == 1;
    shot.counting = s.collectActive == 1 || s.bonusActive == 1;
    shot.credit = s.credit;
    shot.stake = s.stake;
    shot.handClass = s.handClass;
    shot.ended = m.ended;
    return shot;
}

std::vector<Effect> CuesBetween(const CueSnapshot& before, const Machine& after,
                                const StepFacts& facts) {
    const CueSnapshot now = TakeCueSnapshot(after);
    std::vector<Effect> cues;
    auto cue = [&cues](Effect effect, bool called) {
        if (called) cues.push_back(effect);
    };
    // Only the slide lands cards: a double-up card or the history row may show
    // a card that a hand position still names.
    cue(Effect::CardLands, before.sliding && AnyCameUp(before.cardOpen, now.cardOpen));
    // The suggested holds come up with the last card, and the settlement
    // clears them as the draw's last card lands: neither is the player's toggle.
    cue(Effect::HoldToggled, !before.sliding && now.holdShown != before.holdShown);
    const bool won = now.litRow != 0 && now.litRow != before.litRow;
    cue(Effect::WinSmall, won && now.handClass < kFourOfAKind);
    cue(Effect::WinBig, won && now.handClass >= kFourOfAKind && now.handClass != kEightsFull);
    cue(Effect::Fanfare888, won && now.handClass == kEightsFull);
    cue(Effect::CountTick,
        before.counting && (now.credit > before.credit || now.stake > before.stake));
    cue(Effect::DoubleUpWon, now.goodluckShown && !before.goodluckShown);
    cue(Effect::DoubleUpLost, now.thankShown && !before.thankShown);
    cue(Effect::PoolAward, facts.nPoolAwarded || facts.wPoolAwarded);
    // Quitting with Esc ends the program too, with the money still there.
    cue(Effect::GameEnd,
        now.ended && !before.ended && EndingCalledFor(after.state) != GameEnding::None);
    return cues;
}

}  // namespace quibo
