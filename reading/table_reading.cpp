/*
 * Builds the screen reader's list of table parts from the machine's screen and state. Each helper
 * makes one TablePart and decides whether it is shown from element visibility and, for card
 * pictures, from where the picture stands, since one picture serves both the hand and the
 * double-up. ReadTable appends them in a fixed order: five cards, credit, stake or win, prompt,
 * pools, bonus, double-up card, double-up row, then pay rows from 11 down to 1.
 */
#include "reading/table_reading.h"

#include <array>

#include "core/game_facts.h"
#include "core/hand_class.h"
#include "core/sequence_steps.h"
#include "screen/calm_view.h"

namespace quibo {
namespace {

// The blinking prompts, as the tick raises them.
constexpr std::array<Elem, 5> kPrompts = {Elem::Space, Elem::enter, Elem::holdcard, Elem::P_135,
                                          Elem::BigSmall};

TablePart Part(TablePartKind kind, int index = 0) {
    TablePart part;
    part.kind = kind;
    part.index = index;
    return part;
}

bool Visible(const Machine& m, Elem id) {
    const Element& e = At(m.screen, id);
    // A visible element with no width is not read as shown.
    return e.visible && e.width > 0;
}

Elem PictureOf(int card, int position) {
    // Card 0 is the joker, drawn by the joker picture of that position.
    return card > 0 ? CardElem(card) : JokerElem(position);
}

// A card's picture serves the hand and the double-up alike: where it stands
// tells which. The slide opens a hand's card about its column's centre.
bool AtHandColumn(const Machine& m, Elem picture, int position) {
    const Element& e = At(m.screen, picture);
    // Comparing the centre lets a card still opening from a narrow strip already count at its
    // column.
    return e.left + e.width / 2 == HandColumnCentre(position);
}

bool AtAnyHandColumn(const Machine& m, Elem picture) {
    for (int position = 1; position <= 5; ++position)
        if (AtHandColumn(m, picture, position)) return true;
    return false;
}

TablePart HandCard(const Machine& m, int position) {
    const GameState& s = m.state;
    TablePart part = Part(TablePartKind::Card, position);
    part.card = Card(s, position);
    part.place = HoldElem(position);
    const Elem picture = PictureOf(part.card, position);
    // A hand card whose picture stands away from its own column, as in the double-up, is not
    // shown.
    part.shown = Visible(m, picture) && AtHandColumn(m, picture, position);
    // HOLD is read only for a card that is itself shown.
    part.held = part.shown && Visible(m, HoldElem(position));
    return part;
}

TablePart Figure(const Machine& m, TablePartKind kind, Elem label) {
    TablePart part = Part(kind);
    part.place = label;
    part.shown = Visible(m, label);
    part.caption = At(m.screen, label).caption;
    return part;
}

TablePart PromptUp(const Machine& m) {
    TablePart part = Part(TablePartKind::Prompt);
    for (Elem prompt : kPrompts)
        // Up all the while it blinks, hidden or not.
        if (ShownSteadily(m.screen, prompt)) {
            part.shown = true;
            // With several prompts up at once, the last of them in kPrompts is the one kept.
            part.prompt = part.place = prompt;
        }
    return part;
}

TablePart DoubleUpCard(const Machine& m) {
    const GameState& s = m.state;
    TablePart part = Part(TablePartKind::DoubleUpCard);
    part.card = static_cast<int>(s.doubleUpCard);
    // The double-up card counts only away from the hand columns, and only values 1 to 52 have a
    // card picture to check.
    part.shown = part.card >= 1 && part.card <= 52 && Visible(m, CardElem(part.card)) &&
                 !AtAnyHandColumn(m, CardElem(part.card));
    if (part.shown) part.place = CardElem(part.card);
    return part;
}

TablePart DoubleUpRow(const Machine& m) {
    const GameState& s = m.state;
    TablePart part = Part(TablePartKind::DoubleUpRow);
    for (Whole history : HistoryOf(s)) {
        const int card = static_cast<int>(history);
        // The current double-up card is left out of the row, as it is read as its own part.
        if (card >= 1 && card <= 52 && card != static_cast<int>(s.doubleUpCard) &&
            Visible(m, CardElem(card)) && !AtAnyHandColumn(m, CardElem(card)))
            part.cards.push_back(card);
    }
    part.shown = !part.cards.empty();
    if (part.shown) part.place = CardElem(part.cards.front());
    return part;
}

TablePart PayTableRow(const Machine& m, int row) {
    TablePart part = Part(TablePartKind::PayRow, row);
    part.place = RowNameElem(row);
    part.shown = Visible(m, RowNameElem(row));
    part.caption = At(m.screen, RowAmountElem(row)).caption;
    // A row is lit when its name's background differs from palette colour 0.
    part.lit = part.shown && At(m.screen, RowNameElem(row)).back != PaletteColour(0);
    return part;
}

}  // namespace

std::vector<TablePart> ReadTable(const Machine& m) {
    std::vector<TablePart> parts;
    for (int position = 1; position <= 5; ++position)
        parts.push_back(HandCard(m, position));
    parts.push_back(Figure(m, TablePartKind::Credit, Elem::LabelM));
    // The same label is read as the win while a win waits with a stake, otherwise as the stake.
    const bool winWaits = m.state.sequenceStep == kStepWinWaits && m.state.stake > 0;
    parts.push_back(Figure(m, winWaits ? TablePartKind::Win : TablePartKind::Stake, Elem::LabelN));
    parts.push_back(PromptUp(m));
    parts.push_back(Figure(m, TablePartKind::NPool, Elem::Pool_N));
    parts.push_back(Figure(m, TablePartKind::WPool, Elem::Pool_W));
    parts.push_back(Figure(m, TablePartKind::Bonus, Elem::Bonus));
    parts.push_back(DoubleUpCard(m));
    parts.push_back(DoubleUpRow(m));
    // Rows go from 11 down to 1, the top of the pay table first.
    for (int row = kPayRowCount; row >= 1; --row)
        parts.push_back(PayTableRow(m, row));
    return parts;
}

}  // namespace quibo
