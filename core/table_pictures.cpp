/*
 * Hides the card pictures left on the table. For each hand position it hides the joker or the card
 * face, and it also hides the double-up card and the first six history cards.
 */
#include "core/table_pictures.h"

namespace quibo {

void HidePositionPicture(Machine& m, int position) {
    int card = Card(m.state, position);
    // A card value of 0 stands for a joker. A negative value hides nothing.
    if (card == 0) SetVisible(m.screen, JokerElem(position), false);
    if (card > 0) SetVisible(m.screen, CardElem(card), false);
}

void HideHandPictures(Machine& m) {
    for (int p = 1; p <= 5; ++p)
        HidePositionPicture(m, p);
}

void HideDoubleUpCards(Machine& m) {
    if (m.state.doubleUpCard > 0) SetVisible(m.screen, CardElem(m.state.doubleUpCard), false);
    for (int k = 1; k <= 6; ++k) {
        int card = History(m.state, k);
        if (card > 0) SetVisible(m.screen, CardElem(card), false);
    }
}

}  // namespace quibo
