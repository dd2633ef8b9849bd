#include "core/cards.h"

#include "core/game_facts.h"

namespace quibo {

namespace {
// The fraction is never negative, so the conversion's truncation is the floor.
int DrawAmong(Platform& platform, int outcomes) {
    return static_cast<int>(platform.NextFraction() * outcomes) + 1;
}

bool Excluded(const GameState& s, int candidate) {
    for (int p = 1; p <= 5; ++p)
        if (candidate == PreviousCard(s, p) || candidate == Card(s, p)) return true;
    return false;
}
}  // namespace

int DrawCardIndex(Platform& platform) {
    return DrawAmong(platform, 52);
}
int DrawJokerLot(Platform& platform) {
    return DrawAmong(platform, 39);
}

void FillHand(GameState& s, Platform& platform) {
    for (int p = 1; p <= 5; ++p)
        if (!KeptAtDraw(s, p)) JokerLot(s, p) = DrawJokerLot(platform);
    s.fillPosition = 1;
    for (int p = 1; p <= 5; ++p)
        PreviousCard(s, p) = Card(s, p);
    for (;;) {
        s.candidateDuplicate = 0;
        s.candidateCard = DrawCardIndex(platform);
        if (Excluded(s, s.candidateCard)) s.candidateDuplicate = 1;
        // One sweep passes a whole run of held positions.
        for (int p = 1; p <= 5; ++p)
            if (HoldFlag(s, p) == 1 && s.fillPosition == p) s.fillPosition = p + 1;
        if (s.candidateDuplicate == 0) {
            // A position with a counter of 2 is neither skipped nor filled: the
            // candidate is used up on it and the position keeps its card.
            if (s.fillPosition <= 5 && HoldFlag(s, s.fillPosition) == 0)
                Card(s, s.fillPosition) = s.candidateCard;
            s.fillPosition += 1;
        }
        if (s.fillPosition > 5) break;
    }
    for (int p = 1; p <= 5; ++p)
        if (JokerLot(s, p) == kJokerLot) Card(s, p) = kJoker;
}

int DrawDoubleUpCard(const GameState& s, Platform& platform) {
    for (;;) {
        int card = DrawCardIndex(platform);
        bool recent = false;
        for (int k = 1; k <= 6; ++k)
            recent = recent || card == History(s, k);
        if (!recent) return card;
    }
}

}  // namespace quibo
