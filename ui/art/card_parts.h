// What the card faces, the joker and the backs have in common.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QSizeF>
#include <QString>

namespace quibo::art {

// A card is drawn in these coordinates and stretched to its box.
inline constexpr QSizeF kCardSize{85, 97};
inline constexpr QPointF kCardCentre{42.5, 48.5};

enum class Suit { Spades, Clubs, Diamonds, Hearts };

// The rank as a card's index shows it: "A", "2" to "10", "J", "Q", "K" (rank 1 to 13).
QString RankText(int rank);

inline const QColor kCardRed{200, 16, 32};
inline const QColor kCardBlack{18, 18, 22};

inline QColor SuitColour(Suit suit) {
    return suit == Suit::Diamonds || suit == Suit::Hearts ? kCardRed : kCardBlack;
}

// The suit's symbol one unit high, centred on the origin.
QPainterPath SuitPath(Suit suit);

// The symbol `size` high at `centre`, turned over when it belongs to the
// card's lower half.
void DrawSuit(QPainter& painter, Suit suit, QPointF centre, qreal size, bool upsideDown = false);

// Turns the drawing half a turn about the card's centre, for the lower end.
inline void TurnAboutCentre(QPainter& painter) {
    painter.translate(kCardCentre);
    painter.rotate(180);
    painter.translate(-kCardCentre);
}

// The rounded card itself, filled and edged.
QPainterPath CardOutline();
void DrawBlankCard(QPainter& painter, const QBrush& fill);

}  // namespace quibo::art
