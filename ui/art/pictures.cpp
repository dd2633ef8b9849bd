/*
 * Turns a Picture into drawing. DrawPicture picks the painter function for the picture's kind and
 * has it fill the given box. RenderPicture wraps that in a transparent image sized for the device
 * pixel ratio, and CachedPicture keeps the result.
 */
#include "ui/art/pictures.h"

#include <QPainter>

#include "ui/art/painters.h"

namespace quibo::art {

void DrawPicture(QPainter& painter, const QRectF& box, Picture picture) {
    // A box of zero width or height returns before save, so the caller's painter is left exactly
    // as it was.
    if (box.isEmpty()) return;
    // The hints set below are undone by the restore at the end, so they never reach the caller's
    // later drawing.
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // Several kinds share one painter and pass their kind on so it can tell them apart; a cover
    // gets a flag instead, true only for the red one.
    switch (picture.kind) {
        case PictureKind::Card:
            DrawCardFace(painter, box, picture.card);
            break;
        case PictureKind::Joker:
            DrawJoker(painter, box);
            break;
        case PictureKind::CoverBlue:
        case PictureKind::CoverRed:
            DrawCover(painter, box, picture.kind == PictureKind::CoverRed);
            break;
        case PictureKind::WPoolDark:
        case PictureKind::WPoolRed:
        case PictureKind::NPoolDark:
        case PictureKind::NPoolRed:
            DrawPoolPanel(painter, box, picture.kind);
            break;
        case PictureKind::BonusPanel:
            DrawBonusPanel(painter, box);
            break;
        case PictureKind::Banner888:
            DrawBanner888(painter, box);
            break;
        case PictureKind::Icon:
            DrawIcon(painter, box);
            break;
        case PictureKind::PromptSpace:
        case PictureKind::PromptEnter:
        case PictureKind::PromptHold:
        case PictureKind::PromptDoubleUp:
        case PictureKind::PromptBigSmall:
        case PictureKind::PromptBackspace:
        case PictureKind::PromptDrawFirst:
        case PictureKind::Thank:
        case PictureKind::GoodLuck:
        case PictureKind::Signature:
            DrawMessage(painter, box, picture.kind);
            break;
    }
    painter.restore();
}

QImage RenderPicture(Picture picture, QSize size, qreal devicePixelRatio) {
    // The image is made in device pixels. At ratio 2, a 100x140 box gives a 200x280 image, and
    // setDevicePixelRatio lets the painter keep drawing in the 100x140 box's coordinates.
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    // A new image of this format holds no defined pixels, so it is cleared first; whatever a
    // picture leaves undrawn stays see-through.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    DrawPicture(painter, QRectF(QPointF(0, 0), QSizeF(size)), picture);
    return image;
}

}  // namespace quibo::art
