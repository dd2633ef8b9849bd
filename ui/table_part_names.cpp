/*
 * Turns parts of the table into names in the player's language for the screen reader.
 * TablePartName picks the wording by the part's kind, and helpers build the wording for cards,
 * prompts and pay rows. CardName is also used for the double-up card and the double-up row. Every
 * string is looked up in the "TablePart" context.
 */
#include "ui/table_part_names.h"

#include <QCoreApplication>
#include <QStringList>

#include "core/cards.h"
#include "core/hand_class.h"
#include "ui/caption_lettering.h"

namespace quibo {
namespace {

// In the order of the card indices: spades, clubs, diamonds, hearts.
constexpr const char* kSuits[5] = {
    "",
    QT_TRANSLATE_NOOP("TablePart", "spades"),
    QT_TRANSLATE_NOOP("TablePart", "clubs"),
    QT_TRANSLATE_NOOP("TablePart", "diamonds"),
    QT_TRANSLATE_NOOP("TablePart", "hearts"),
};

// kSuits holds untranslated source text marked with QT_TRANSLATE_NOOP, so the translation happens
// here, when the name is used.
QString Tr(const char* text) {
    return QCoreApplication::translate("TablePart", text);
}

// Ace and the court cards by name, the others by number.
QString RankName(int rank) {
    // Rank 1 is the ace and ranks 11 to 13 are the court cards; every other rank is read as its
    // number, so rank 7 gives "7".
    switch (rank) {
        case 1:
            return QCoreApplication::translate("TablePart", "ace");
        case 11:
            return QCoreApplication::translate("TablePart", "jack");
        case 12:
            return QCoreApplication::translate("TablePart", "queen");
        case 13:
            return QCoreApplication::translate("TablePart", "king");
        default:
            return QString::number(rank);
    }
}

QString PromptName(Elem prompt) {
    // Any prompt not listed here is read as "no prompt".
    switch (prompt) {
        case Elem::Space:
            return QCoreApplication::translate("TablePart", "Space to bet");
        case Elem::enter:
            return QCoreApplication::translate("TablePart", "Enter to deal");
        case Elem::holdcard:
            return QCoreApplication::translate("TablePart",
                                               "hold cards with 1 to 5, then Enter to draw");
        case Elem::P_135:
            return QCoreApplication::translate("TablePart",
                                               "1, 3 or 5 to double up, Backspace to collect");
        case Elem::BigSmall:
            return QCoreApplication::translate("TablePart", "Enter for Small, Space for Big");
        default:
            return QCoreApplication::translate("TablePart", "no prompt");
    }
}

QString CardPartName(const TablePart& part) {
    // A position with no card showing is still named, by its index, so the player hears that it is
    // empty.
    if (!part.shown)
        return QCoreApplication::translate("TablePart", "card %1: none").arg(part.index);
    const QString card = QCoreApplication::translate("TablePart", "card %1: %2")
                             .arg(part.index)
                             .arg(CardName(part.card));
    return part.held ? QCoreApplication::translate("TablePart", "%1, held").arg(card) : card;
}

QString PayRowName(const TablePart& part) {
    // When the caption is empty, the pay figure is the multiplier from kPayTable for that row;
    // otherwise it is the caption as drawn.
    const QString row =
        QCoreApplication::translate("TablePart", "%1 pays %2")
            .arg(LetteredRowName(part.index).toLower())
            .arg(part.caption.empty() ? QString::number(kPayTable[part.index].multiplier)
                                      : QString::fromStdString(part.caption));
    // A lit row is the winning one, so ", won" is added to its name.
    return part.lit ? QCoreApplication::translate("TablePart", "%1, won").arg(row) : row;
}

QString CardsName(const std::vector<int>& cards) {
    QStringList names;
    for (int card : cards)
        names << CardName(card);
    return names.join(", ");
}

}  // namespace

QString CardName(int card) {
    // The joker is named before RankOf and SuitOf are reached.
    if (card == kJoker) return QCoreApplication::translate("TablePart", "joker");
    // The two-string arg fills %1 and %2 in one pass: rank 12 in the fourth suit slot gives "queen
    // of hearts".
    return QCoreApplication::translate("TablePart", "%1 of %2")
        .arg(RankName(RankOf(card)), Tr(kSuits[SuitOf(card)]));
}

QString TablePartName(const TablePart& part) {
    // The caption as drawn, used by the credit, stake, win, pool and bonus names.
    const QString figure = QString::fromStdString(part.caption);
    switch (part.kind) {
        case TablePartKind::Card:
            return CardPartName(part);
        case TablePartKind::Credit:
            return QCoreApplication::translate("TablePart", "credit %1").arg(figure);
        case TablePartKind::Stake:
            return QCoreApplication::translate("TablePart", "stake %1").arg(figure);
        case TablePartKind::Win:
            return QCoreApplication::translate("TablePart", "win %1").arg(figure);
        case TablePartKind::Prompt:
            return PromptName(part.prompt);
        case TablePartKind::NPool:
            // A hidden pool or bonus is still named, so the player hears that it exists but shows
            // no figure.
            return part.shown ? QCoreApplication::translate("TablePart", "N pool %1").arg(figure)
                              : QCoreApplication::translate("TablePart", "N pool hidden");
        case TablePartKind::WPool:
            return part.shown ? QCoreApplication::translate("TablePart", "W pool %1").arg(figure)
                              : QCoreApplication::translate("TablePart", "W pool hidden");
        case TablePartKind::Bonus:
            return part.shown ? QCoreApplication::translate("TablePart", "888 bonus %1").arg(figure)
                              : QCoreApplication::translate("TablePart", "no 888 bonus");
        case TablePartKind::DoubleUpCard:
            return part.shown ? QCoreApplication::translate("TablePart", "double-up card: %1")
                                    .arg(CardName(part.card))
                              : QCoreApplication::translate("TablePart", "no double-up card");
        case TablePartKind::DoubleUpRow:
            return part.shown ? QCoreApplication::translate("TablePart", "double-up row: %1")
                                    .arg(CardsName(part.cards))
                              : QCoreApplication::translate("TablePart", "no double-up row");
        case TablePartKind::PayRow:
            return PayRowName(part);
    }
    // Reached only for a kind value that none of the cases above match.
    return {};
}

}  // namespace quibo
