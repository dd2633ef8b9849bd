// Each picture's painter; DrawPicture chooses among them.
#pragma once

#include <QPainter>
#include <QRectF>

#include "ui/art/pictures.h"

namespace quibo::art {

void DrawCardFace(QPainter& painter, const QRectF& box, int card);
void DrawJoker(QPainter& painter, const QRectF& box);
void DrawCover(QPainter& painter, const QRectF& box, bool light);
void DrawPoolPanel(QPainter& painter, const QRectF& box, PictureKind kind);
void DrawBonusPanel(QPainter& painter, const QRectF& box);
void DrawBanner888(QPainter& painter, const QRectF& box);
// The prompt lines (the window's own Esc hint among them), the two one-word
// messages and the signature.
void DrawMessage(QPainter& painter, const QRectF& box, PictureKind kind);
void DrawIcon(QPainter& painter, const QRectF& box);

}  // namespace quibo::art
