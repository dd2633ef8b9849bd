// The pool panels, the bonus panel and the 888 banner. The empty boxes are
// where the game's own labels show the amounts.
#include <QCoreApplication>
#include <QLinearGradient>

#include "sequencer/pools.h"
#include "ui/art/drawing.h"
#include "ui/art/painters.h"

namespace quibo::art {

namespace {

// Design sizes in each panel's own units; MapDesign stretches them onto the box.
constexpr QSizeF kPoolSize{252, 133};
constexpr QSizeF kBonusSize{306, 220};
constexpr QSizeF kBannerSize{276, 14};

// A box in fractions of the panel, as the amount labels are placed.
QRectF Fraction(QSizeF panel, qreal left, qreal top, qreal right, qreal bottom) {
    // For example, kPoolSize with 0.68, 0.17, 0.975, 0.56 gives x 171.36 to 245.7 and y 22.61 to
    // 74.48.
    return QRectF(QPointF(left * panel.width(), top * panel.height()),
                  QPointF(right * panel.width(), bottom * panel.height()));
}

// A black box with a frame; the game's label draws the amount over it.
void DrawAmountBox(QPainter& painter, const QRectF& box, const QColor& frame) {
    painter.setPen(QPen(frame, 2));
    painter.setBrush(Qt::black);
    painter.drawRect(box);
}

void DrawPanelGround(QPainter& painter, QSizeF size, const QColor& top, const QColor& bottom,
                     const QColor& edge) {
    QLinearGradient ground(0, 0, 0, size.height());
    ground.setColorAt(0, top);
    ground.setColorAt(1, bottom);
    painter.setPen(QPen(edge, 2));
    painter.setBrush(ground);
    // Inset by 1, so the 2-wide stroke, centred on the edge, reaches exactly the panel's border.
    painter.drawRect(QRectF(QPointF(1, 1), size - QSizeF(2, 2)));
}

}  // namespace

void DrawPoolPanel(QPainter& painter, const QRectF& box, PictureKind kind) {
    MapDesign(painter, box, kPoolSize);
    // Colour and wording are chosen separately. Any kind other than the four W and N pool kinds
    // tests false on both and gets the dark N-Bonus panel.
    const bool red = kind == PictureKind::WPoolRed || kind == PictureKind::NPoolRed;
    const bool w = kind == PictureKind::WPoolDark || kind == PictureKind::WPoolRed;
    if (red) {
        DrawPanelGround(painter, kPoolSize, QColor(226, 24, 24), QColor(150, 0, 0),
                        QColor(255, 140, 120));
    } else {
        DrawPanelGround(painter, kPoolSize, QColor(16, 16, 16), Qt::black, QColor(90, 90, 90));
    }

    // The gradient spans y 12 to 58, about the title's box of y 14 to 58.
    QLinearGradient green(0, 12, 0, 58);
    green.setColorAt(0, QColor(150, 255, 140));
    green.setColorAt(1, QColor(20, 160, 36));
    const QPainterPath title =
        FitText(w ? QCoreApplication::translate("Panels", "W-Up Pool")
                  : QCoreApplication::translate("Panels", "N-Bonus"),
                {Face::Serif, true, true}, QRectF(10, 14, 150, 44), Extent::Ink, Qt::AlignLeft);
    FillEmbossed(painter, title, green, QColor(220, 255, 210), QColor(0, 40, 0), 2);

    DrawAmountBox(painter, Fraction(kPoolSize, 0.68, 0.17, 0.975, 0.56), QColor(210, 210, 210));
    const QString rule =
        w ? QCoreApplication::translate("Panels", "Taken when it reaches %1").arg(kWPoolAward)
          : QCoreApplication::translate("Panels", "Taken when a win reaches %1")
                .arg(kNPoolAwardStake);
    // Extent::Line keeps the letters the same size whether or not the rule has descenders.
    painter.fillPath(FitText(rule, {Face::Sans, true}, QRectF(10, 86, 232, 24), Extent::Line),
                     red ? Qt::white : QColor(255, 226, 110));
}

void DrawBonusPanel(QPainter& painter, const QRectF& box) {
    MapDesign(painter, box, kBonusSize);
    DrawPanelGround(painter, kBonusSize, QColor(18, 30, 92), QColor(6, 12, 50),
                    QColor(70, 120, 255));
    const QColor frame(60, 110, 255);

    QLinearGradient grey(0, 22, 0, 76);
    grey.setColorAt(0, QColor(235, 235, 240));
    grey.setColorAt(1, QColor(130, 132, 145));
    FillEmbossed(painter,
                 FitText(QCoreApplication::translate("Panels", "BONUS"), {Face::Sans, true},
                         QRectF(12, 26, 136, 48), Extent::Ink, Qt::AlignLeft),
                 grey, Qt::white, QColor(0, 0, 20), 2.5);
    // 0.510 × 306 = 156.06 and 0.095 × 220 = 20.9, through to 282.13 and 80.3.
    DrawAmountBox(painter, Fraction(kBonusSize, 0.510, 0.095, 0.922, 0.365), frame);

    // The slot that the 888 banner lights up.
    const QRectF slot = Fraction(kBonusSize, 0.0416, 0.469, 0.687, 0.518);
    // The slot spans y 103.18 to 113.96. The frame is widened by 2 and 3 units so the text fits
    // inside it.
    DrawAmountBox(painter, slot.adjusted(-2, -3, 2, 3), frame);
    //: The hand's name in the bonus panel's slot, which stays in Latin letters: Khmer would be too
    //: small to read there.
    painter.fillPath(FitText(QCoreApplication::translate("Panels", "888 full-house"),
                             {Face::Sans, true}, slot, Extent::Line),
                     Qt::white);
    // Right-aligned in a box ending at x 210, close to the slot's right edge at 210.22.
    painter.fillPath(FitText(QCoreApplication::translate("Panels", "No Joker"), {Face::Sans, false},
                             QRectF(140, 122, 70, 13), Extent::Line, Qt::AlignRight),
                     Qt::white);

    painter.setPen(QPen(QColor(40, 70, 170), 1.2));
    painter.drawLine(QPointF(12, 146), QPointF(kBonusSize.width() - 12, 146));

    const QRectF bet = Fraction(kBonusSize, 0.058, 0.783, 0.455, 0.938);
    const QRectF credit = Fraction(kBonusSize, 0.518, 0.783, 0.920, 0.938);
    // Each meter gets its caption 19 units above it; the caption box is 14 high, leaving a 5-unit
    // gap.
    for (auto [meter, name] :
         {std::pair{bet, QCoreApplication::translate("Panels", "Bet")},
          std::pair{credit, QCoreApplication::translate("Panels", "Credit")}}) {
        DrawAmountBox(painter, meter, frame);
        const QRectF caption(meter.left(), meter.top() - 19, meter.width(), 14);
        painter.fillPath(FitText(name, {Face::Sans, true}, caption, Extent::Line),
                         QColor(210, 220, 255));
    }
}

void DrawBanner888(QPainter& painter, const QRectF& box) {
    MapDesign(painter, box, kBannerSize);
    QLinearGradient bar(0, 0, 0, kBannerSize.height());
    bar.setColorAt(0, QColor(60, 100, 255));
    bar.setColorAt(0.5, QColor(20, 50, 200));
    bar.setColorAt(1, QColor(10, 30, 140));
    painter.fillRect(QRectF(QPointF(0, 0), kBannerSize), bar);
    // The same translated text as the bonus panel's slot, in a box leaving small margins on each
    // side of the 276 × 14 bar.
    painter.fillPath(FitText(QCoreApplication::translate("Panels", "888 full-house"),
                             {Face::Sans, true}, QRectF(4, 0.8, 268, 12.4), Extent::Line),
                     QColor(70, 255, 70));
}

}  // namespace quibo::art
