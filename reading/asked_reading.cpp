/*
 * Picks out the table parts a reading key asks for, keeping the table's order and every match,
 * whether shown or not.
 */
#include "reading/asked_reading.h"

namespace quibo {
namespace {

bool Asked(const TablePart& part, Asking asking, int position) {
    switch (asking) {
        case Asking::Card:
            // Card parts carry positions 1 to 5, so the default position 0 matches no card.
            return part.kind == TablePartKind::Card && part.index == position;
        case Asking::Hand:
            return part.kind == TablePartKind::Card;
        case Asking::Money:
            return part.kind == TablePartKind::Credit || part.kind == TablePartKind::Stake ||
                   part.kind == TablePartKind::Win;
    }
    // Reached only for an Asking value outside the three named ones, which then matches nothing.
    return false;
}

}  // namespace

std::vector<TablePart> AskedParts(const std::vector<TablePart>& table, Asking asking,
                                  int position) {
    std::vector<TablePart> asked;
    for (const TablePart& part : table)
        if (Asked(part, asking, position)) asked.push_back(part);
    return asked;
}

}  // namespace quibo
