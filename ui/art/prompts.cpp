// The prompt lines naming the keys, the one-word messages and the signature:
// coloured letters on black, as large as the box allows.
#include <QCoreApplication>

#include "ui/art/drawing.h"
#include "ui/art/painters.h"

namespace quibo::art {

namespace {

const QColor kPromptRed(255, 48, 40);
const QColor kPromptGreen(60, 235, 60);
const QColor kMessageBlue(70, 120, 255);

struct Message {
    const char* text;  // English; translated when drawn
    QColor colour;
    FontStyle style;
};

Message MessageOf(PictureKind kind) {
    constexpr FontStyle kPrompt{Face::Sans, true};
    switch (kind) {
        case PictureKind::PromptSpace:
            //: Key names (SPACE, ENTER, BKSPACE) stay in Latin letters, as on the keys.
            return {QT_TRANSLATE_NOOP("Prompts", "SPACE: place the stake"), kPromptRed, kPrompt};
        case PictureKind::PromptEnter:
            return {QT_TRANSLATE_NOOP("Prompts", "ENTER: deal   SPACE: add to the stake"),
                    kPromptRed, kPrompt};
        case PictureKind::PromptHold:
            return {QT_TRANSLATE_NOOP("Prompts", "1 2 3 4 5: keep a card"), kPromptRed, kPrompt};
        case PictureKind::PromptDoubleUp:
            return {
                QT_TRANSLATE_NOOP("Prompts", "1 half  3 same  5 double   BKSPACE: take the win"),
                kPromptRed, kPrompt};
        case PictureKind::PromptBigSmall:
            return {QT_TRANSLATE_NOOP("Prompts", "SPACE big   ENTER small"), kPromptGreen, kPrompt};
        case PictureKind::PromptBackspace:
            return {QT_TRANSLATE_NOOP("Prompts", "BKSPACE: take the win"), kPromptRed, kPrompt};
        case PictureKind::PromptDrawFirst:
            return {QT_TRANSLATE_NOOP("Prompts", "Draw first, then Esc"), kPromptRed, kPrompt};
        case PictureKind::Thank:
            return {
                QT_TRANSLATE_NOOP("Prompts", "Thanks"), kPromptGreen, {Face::Serif, true, true}};
        case PictureKind::GoodLuck:
            return {
                QT_TRANSLATE_NOOP("Prompts", "Great!"), kMessageBlue, {Face::Serif, true, true}};
        case PictureKind::Signature:
            return {QT_TRANSLATE_NOOP("Prompts", "Quibo (c) 2026  video poker"),
                    kMessageBlue,
                    {Face::Mono, true}};
        default:
            break;
    }
    return {"", Qt::black, {}};  // not a message: nothing to write
}

}  // namespace

void DrawMessage(QPainter& painter, const QRectF& box, PictureKind kind) {
    const Message message = MessageOf(kind);
    painter.fillRect(box, Qt::black);
    // Margins in proportion keep the letters off the edges at every size;
    // Khmer, which fills the height by its ink, needs less above and below,
    // or the low signature's letters it too small to read.
    const QString text = QCoreApplication::translate("Prompts", message.text);
    const qreal margin = box.height() * 0.1;
    const qreal above = LatinOnly(text) ? margin : box.height() * 0.04;
    painter.fillPath(FitText(text, message.style,
                             box.adjusted(3 * margin, above, -3 * margin, -above), Extent::Line),
                     message.colour);
}

}  // namespace quibo::art
