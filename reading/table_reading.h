// The table as a screen reader reads it: each part a player sees (the five
// cards, the credit, the stake or the win waiting, the prompt, the pools, the
// bonus, the double-up card and its row, the pay table's rows), read off the
// screen the machine paints and the state behind it. Facts only: the window
// letters them in the player's language.
#pragma once

#include <string>
#include <vector>

#include "core/machine.h"

namespace quibo {

enum class TablePartKind : std::uint8_t {
    Card,
    Credit,
    Stake,
    Win,
    Prompt,
    NPool,
    WPool,
    Bonus,
    DoubleUpCard,
    DoubleUpRow,
    PayRow,
};

struct TablePart {
    TablePartKind kind = TablePartKind::Card;
    int index = 0;              // Card: position 1..5; PayRow: row 1..11
    bool shown = false;         // on the screen now
    Elem place = Elem::Count;   // the element whose place it takes on the screen
    std::string caption;        // the figure shown: credit, stake, pools, bonus, a row's pay
    int card = -1;              // Card, DoubleUpCard: 1..52, 0 the joker
    bool held = false;          // Card: its HOLD label is up
    bool lit = false;           // PayRow: the row just won
    Elem prompt = Elem::Count;  // Prompt: the blinking prompt that is up
    std::vector<int> cards;     // DoubleUpRow: the cards shown, newest first
    friend bool operator==(const TablePart&, const TablePart&) = default;
};

// Always the same parts in the same order; a part not on the screen is there,
// not shown.
std::vector<TablePart> ReadTable(const Machine& m);

}  // namespace quibo
