#include "ui/panel_painter.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <algorithm>

#include "ui/art/drawing.h"
#include "ui/ink_fit.h"

namespace quibo {
namespace {

QColor Mixed(const QColor& a, const QColor& b, double share) {
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * share,
                            a.greenF() + (b.greenF() - a.greenF()) * share,
                            a.blueF() + (b.blueF() - a.blueF()) * share);
}

// Dark text on the bright caps (amber, orange), white on the rest.
QColor TextOn(const QColor& cap) {
    const double light = 0.299 * cap.redF() + 0.587 * cap.greenF() + 0.114 * cap.blueF();
    return light > 0.55 ? QColor(30, 24, 10) : QColor(Qt::white);
}

QFont PanelFont(double pixels, bool bold) {
    QFont font;
    // Khmer letters, which DejaVu lacks, from the Khmer family.
    font.setFamilies({"DejaVu Sans", "Khmer OS System"});
    font.setPixelSize(std::max(1, static_cast<int>(pixels)));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

constexpr double kLabelPixels = 14;  // at 1x
constexpr double kSmallestLabelPixels = 7;

// Latin capitals keep the centred line they always had. Khmer vowels and
// subscripts reach far above and below the line, so such a word is centred
// by its ink, made smaller until that ink fits the cap.
void PaintLabel(QPainter& painter, const QRectF& area, const QString& text, double unit) {
    // Two pixels of room each side: the drawn ink can stand a pixel beyond
    // the outline's, by hinting and antialiasing.
    const QRectF room = area.adjusted(2 * unit, 2 * unit, -2 * unit, -2 * unit);
    QFont font = PanelFont(kLabelPixels * unit, true);
    if (art::LatinOnly(text) && QFontMetricsF(font).horizontalAdvance(text) <= room.width()) {
        painter.setFont(font);
        painter.drawText(area, Qt::AlignCenter, text);
        return;
    }
    const InkFit fit = FitInk(font, text, room, kSmallestLabelPixels * unit);
    painter.setFont(fit.font);
    painter.drawText(room.center() - fit.ink.center(), text);
}

// A setting's lamp at the left of the key hint: filled while the setting is
// on, a ring while it is off, so its state shows without colour.
void PaintSettingLamp(QPainter& painter, const QRectF& hint, bool on, const QColor& ink,
                      double unit) {
    const double r = 2.5 * unit;
    const QPointF centre(hint.left() + 6 * unit, hint.top() + 5.5 * unit);
    painter.save();
    painter.setPen(QPen(ink, 1 * unit));
    painter.setBrush(on ? QBrush(ink) : Qt::NoBrush);
    painter.drawEllipse(centre, r, r);
    painter.restore();
}

}  // namespace

QRectF PanelLabelArea(const QRectF& box) {
    const double unit = box.height() / 42;
    const QRectF body = box.adjusted(2 * unit, 2 * unit, -2 * unit, -2 * unit);
    return {body.left(), body.top() + 3 * unit, body.width(), body.height() * 0.56};
}

QRectF PanelButtonRect(const PanelButton& button, const QRectF& area) {
    const double scale = area.width() / kCanvasPixelsWide;
    return {area.topLeft() + button.place.topLeft() * scale, button.place.size() * scale};
}

void PaintPanelFace(QPainter& painter, const QRectF& area) {
    QLinearGradient face(area.topLeft(), area.bottomLeft());
    face.setColorAt(0, QColor(44, 44, 50));
    face.setColorAt(0.08, QColor(26, 26, 30));
    face.setColorAt(1, QColor(10, 10, 12));
    painter.fillRect(area, face);
    // A thin bright rim where the panel meets the screen.
    const double scale = area.width() / kCanvasPixelsWide;
    painter.fillRect(QRectF(area.topLeft(), QSizeF(area.width(), 1.5 * scale)),
                     QColor(120, 120, 130));
}

void PaintPanelButton(QPainter& painter, const QRectF& box, const PanelButton& button,
                      const PanelLook& look, bool lit, bool down) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double unit = box.height() / 42;
    const double radius = 8 * unit;
    const QColor colour = QColor::fromRgb(button.colour);
    const QColor cap =
        lit ? (down ? colour.darker(130) : colour) : Mixed(QColor(38, 38, 42), colour, 0.12);

    // The bezel the cap sits in.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(6, 6, 8));
    painter.drawRoundedRect(box, radius, radius);
    const QRectF body = box.adjusted(2 * unit, 2 * unit, -2 * unit, -2 * unit);
    if (lit) {
        // A soft glow round a lit cap.
        QColor glow = colour;
        glow.setAlphaF(0.35);
        painter.setBrush(glow);
        painter.drawRoundedRect(box.adjusted(unit, unit, -unit, -unit), radius, radius);
    }
    QLinearGradient shade(body.topLeft(), body.bottomLeft());
    shade.setColorAt(0, cap.lighter(lit ? 150 : 125));
    shade.setColorAt(0.45, cap);
    shade.setColorAt(1, cap.darker(lit ? 140 : 120));
    painter.setBrush(shade);
    // A dark cap's rim is dashed: lit and dark differ in more than colour.
    painter.setPen(lit ? QPen(cap.lighter(170), 1 * unit)
                       : QPen(QColor(96, 96, 104), 1 * unit, Qt::DashLine));
    painter.drawRoundedRect(body, radius - unit, radius - unit);

    const QColor ink = lit ? TextOn(colour) : QColor(96, 96, 104);
    const QRectF main = PanelLabelArea(box);
    const QRectF hint(body.left(), main.bottom(), body.width(), body.bottom() - main.bottom());
    painter.setPen(ink);
    PaintLabel(painter, main, PanelWord(button, look), unit);
    QColor hintInk = ink;
    hintInk.setAlphaF(0.75);
    painter.setPen(hintInk);
    painter.setFont(PanelFont(9.5 * unit, false));
    painter.drawText(hint, Qt::AlignHCenter | Qt::AlignTop, QString::fromUtf8(button.keyHint));
    if (const std::optional<bool> on = PanelSettingOn(button, look))
        PaintSettingLamp(painter, hint, *on, ink, unit);
    painter.restore();
}

QString PanelWord(const PanelButton& button, const PanelLook& look) {
    return QCoreApplication::translate("ButtonPanel", PanelText(button, look));
}

void PaintPanel(QPainter& painter, const QRectF& area, const PanelLook& look) {
    PaintPanelFace(painter, area);
    for (std::size_t b = 0; b < kPanelButtonCount; ++b)
        PaintPanelButton(painter, PanelButtonRect(kPanelButtons[b], area), kPanelButtons[b], look,
                         look.lit[b], false);
}

}  // namespace quibo
