// The game screen's pictures, drawn with vectors at whatever size they are
// shown, so that nothing depends on image files.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <cstdint>

class QPainter;

namespace quibo::art {

enum class PictureKind : std::uint8_t {
    Card,
    Joker,
    CoverBlue,
    CoverRed,
    WPoolDark,
    WPoolRed,
    NPoolDark,
    NPoolRed,
    BonusPanel,
    Banner888,
    PromptSpace,
    PromptEnter,
    PromptHold,
    PromptDoubleUp,
    PromptBigSmall,
    PromptBackspace,
    PromptDrawFirst,
    Thank,
    GoodLuck,
    Signature,
    Icon
};

struct Picture {
    PictureKind kind;
    // For a card face, 1..52: spades, clubs, diamonds, hearts, each ace to king.
    int card = 0;

    // Every picture but a card face is named by its kind alone.
    constexpr Picture(PictureKind k) : kind(k) {}  // NOLINT(google-explicit-constructor)
    static constexpr Picture Card(int index) {
        Picture p(PictureKind::Card);
        p.card = index;
        return p;
    }
    friend bool operator==(const Picture&, const Picture&) = default;
};

// The edge lengths in pixels at which the icon is offered to a desktop; the
// build system defines the list, as the installed PNGs take it from there too.
inline constexpr int kIconSizes[] = {QUIBO_ICON_SIZES};

// Fills `box`, stretched to it in both directions; a card face with an index
// outside 1..52 draws nothing.
void DrawPicture(QPainter& painter, const QRectF& box, Picture picture);

// `size` in device-independent pixels on a transparent background.
QImage RenderPicture(Picture picture, QSize size, qreal devicePixelRatio = 1);

// RenderPicture kept for reuse, for the GUI thread, in Qt's pixmap cache. A
// card sliding in passes through many widths that are never needed again:
// the cache drops the least recently used pictures once its budget is spent,
// so memory stays flat however long the play.
QPixmap CachedPicture(Picture picture, QSize size, qreal devicePixelRatio = 1);

// Sizes the cache's budget for a window of this many device pixels; the
// window calls it as its size changes.
void FitPictureCache(QSize devicePixels);

}  // namespace quibo::art
