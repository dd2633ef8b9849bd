// The fifty-two faces: the corner indices, the pips of ace to ten and the
// court cards' frames.
#include <array>
#include <vector>

#include "ui/art/card_parts.h"
#include "ui/art/court_figures.h"
#include "ui/art/drawing.h"
#include "ui/art/painters.h"

namespace quibo::art {

QString RankText(int rank) {
    // Slot 0 is a placeholder, so ranks 1 to 13 index the table directly; callers must keep rank
    // in that range.
    static const char* const kRanks[] = {"",  "A", "2", "3",  "4", "5", "6",
                                         "7", "8", "9", "10", "J", "Q", "K"};
    return QString::fromLatin1(kRanks[rank]);
}

namespace {

constexpr qreal kPipSize = 15;
constexpr qreal kAceSize = 38;
// The pip columns and the rows from the top pips to the bottom ones.
constexpr qreal kColumns[] = {27, 42.5, 58};
constexpr qreal kTopRow = 17;
constexpr qreal kBottomRow = 80;

// A pip's place as a column index and a fraction of the way from kTopRow down to kBottomRow.
struct Pip {
    int column;  // 0 left, 1 centre, 2 right
    qreal row;   // 0 top .. 1 bottom
};

// The familiar layouts, by rank.
const std::vector<Pip>& PipsOf(int rank) {
    // Indexed by rank, so rank must be 0 to 10. Ranks 0 and 1 are empty because DrawPips draws the
    // ace on its own. For ranks 2 to 10 the layout holds exactly as many pips as the rank.
    static const std::array<std::vector<Pip>, 11> kLayouts = {{
        {},
        {},
        {{1, 0}, {1, 1}},
        {{1, 0}, {1, 0.5}, {1, 1}},
        {{0, 0}, {2, 0}, {0, 1}, {2, 1}},
        {{0, 0}, {2, 0}, {1, 0.5}, {0, 1}, {2, 1}},
        {{0, 0}, {2, 0}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}},
        {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}},
        {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {1, 0.75}, {0, 1}, {2, 1}},
        {{0, 0},
         {2, 0},
         {0, 1.0 / 3},
         {2, 1.0 / 3},
         {1, 0.5},
         {0, 2.0 / 3},
         {2, 2.0 / 3},
         {0, 1},
         {2, 1}},
        {{0, 0},
         {2, 0},
         {1, 1.0 / 6},
         {0, 1.0 / 3},
         {2, 1.0 / 3},
         {0, 2.0 / 3},
         {2, 2.0 / 3},
         {1, 5.0 / 6},
         {0, 1},
         {2, 1}},
    }};
    return kLayouts[rank];
}

void DrawIndex(QPainter& painter, int rank, Suit suit) {
    // "10" has two figures, so it gets a box 1.5 wider that starts half a unit further left.
    const QRectF rankBox = rank == 10 ? QRectF(2, 3.5, 12.5, 12) : QRectF(2.5, 3.5, 11, 12);
    painter.fillPath(FitText(RankText(rank), {Face::Serif, true}, rankBox, Extent::Ink),
                     SuitColour(suit));
    DrawSuit(painter, suit, QPointF(8, 22.5), 8.5);
}

void DrawPips(QPainter& painter, int rank, Suit suit) {
    if (rank == 1) {
        DrawSuit(painter, suit, kCardCentre, kAceSize);
        return;
    }
    for (const Pip& pip : PipsOf(rank)) {
        // The row fraction is spread over the 63 units between the rows: row 0.5 gives 17 + 0.5 ×
        // 63 = 48.5, the card's centre height, and row 1/3 gives 38.
        const QPointF centre(kColumns[pip.column], kTopRow + pip.row * (kBottomRow - kTopRow));
        // Only pips below the middle are turned over; the centre row at exactly 0.5 stays upright.
        DrawSuit(painter, suit, centre, kPipSize, pip.row > 0.5);
    }
}

}  // namespace

QPainterPath CardOutline() {
    QPainterPath p;
    p.addRoundedRect(QRectF(0.5, 0.5, kCardSize.width() - 1, kCardSize.height() - 1), 6, 6);
    return p;
}

void DrawBlankCard(QPainter& painter, const QBrush& fill) {
    painter.setPen(QPen(QColor(140, 140, 148), 0.9));
    painter.setBrush(fill);
    painter.drawPath(CardOutline());
}

void DrawCardFace(QPainter& painter, const QRectF& box, int card) {
    // Any other value draws nothing and leaves the painter untouched.
    if (card < 1 || card > 52) return;
    // Cards run suit by suit, thirteen to a suit. For example, card 27 gives rank 26 % 13 + 1 = 1
    // and suit 26 / 13 = 2, Diamonds: the ace of diamonds. Card 13 gives the king of spades.
    const int rank = (card - 1) % 13 + 1;
    const Suit suit = static_cast<Suit>((card - 1) / 13);
    // The mapping stays on the painter afterwards; it is not saved or restored here.
    MapDesign(painter, box, kCardSize);
    DrawBlankCard(painter, Qt::white);
    // Draws the index, turns half a turn and draws it again at the opposite corner. Two half turns
    // bring the painter back upright, which the pips and court figures below depend on.
    for (int end = 0; end < 2; ++end) {
        DrawIndex(painter, rank, suit);
        TurnAboutCentre(painter);
    }
    if (rank > 10) {
        DrawCourtFigures(painter, rank, suit);
    } else {
        DrawPips(painter, rank, suit);
    }
}

}  // namespace quibo::art
