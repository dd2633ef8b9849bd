#include "ui/overlay_page.h"

#include <QPainter>

#include "ui/cabinet_geometry.h"
#include "ui/overlay_style.h"

namespace quibo {
namespace {

constexpr int kMargin = 20;  // pixels at 1x each side of the text
constexpr int kTop = 10;     // and above it
constexpr int kLargestPixels = 12;
constexpr int kSmallestPixels = 8;

}  // namespace

OverlayPage::OverlayPage(QWidget* parent, const QString& accessibleName) : QWidget(parent) {
    setAccessibleName(accessibleName);
    hide();
}

void OverlayPage::LayOut(const QString& html) {
    page_.setDefaultStyleSheet(QString("p, td { color: %1; } h2, b { color: %2; }")
                                   .arg(kOverlayText.name(), kOverlayHeading.name()));
    page_.setHtml(html);
    page_.setTextWidth(kCanvasPixelsWide - 2 * kMargin);
    // Khmer lines stand taller than Latin ones: the letters are made smaller
    // until the whole page fits the canvas.
    for (int pixels = kLargestPixels; pixels >= kSmallestPixels; --pixels) {
        page_.setDefaultFont(OverlayFont(pixels));
        if (page_.size().height() <= kCanvasPixelsHigh - 2 * kTop) break;
    }
}

void OverlayPage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kOverlayBackground);
    const double scale = width() / double{kCanvasPixelsWide};
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    painter.translate(kMargin, kTop);
    page_.drawContents(&painter);
}

void OverlayPage::mousePressEvent(QMouseEvent*) {
    hide();
}

QString ReturnText(const char* decimal) {
    // Six places are plenty for a player; the analyzer's decimal has all of them.
    constexpr int kReturnPlaces = 6;
    return QString::number(QString(decimal).toDouble(), 'f', kReturnPlaces);
}

}  // namespace quibo
