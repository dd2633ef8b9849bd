#include "ui/overlay_page.h"

#include <QCoreApplication>
#include <QPainter>

#include "ui/cabinet_geometry.h"
#include "ui/overlay_style.h"

namespace quibo {
namespace {

constexpr int kMargin = 20;  // pixels at 1x each side of the text
constexpr int kTop = 10;     // and above it
constexpr int kLargestPixels = 12;
// Below this Khmer letters stop reading well: a longer text takes pages.
constexpr int kSmallestPixels = 10;
constexpr int kFooter = 16;  // the page count's line, at 1x
constexpr int kTextWidth = kCanvasPixelsWide - 2 * kMargin;
constexpr int kPageHeight = kCanvasPixelsHigh - 2 * kTop - kFooter;

}  // namespace

OverlayPage::OverlayPage(QWidget* parent, const QString& accessibleName) : QWidget(parent) {
    setAccessibleName(accessibleName);
    hide();
}

void OverlayPage::LayOut(const QString& html) {
    page_.setDefaultStyleSheet(QString("p, td { color: %1; } h2, b { color: %2; }")
                                   .arg(kOverlayText.name(), kOverlayHeading.name()));
    page_.setHtml(html);
    page_.setPageSize(QSizeF(kTextWidth, -1));
    shown_ = 0;
    pages_ = 1;
    // Khmer lines stand taller than Latin ones: the letters are made smaller
    // until the whole text fits the canvas, or else it is cut into pages.
    for (int pixels = kLargestPixels; pixels >= kSmallestPixels; --pixels) {
        page_.setDefaultFont(OverlayFont(pixels));
        if (page_.size().height() <= kCanvasPixelsHigh - 2 * kTop) return;
    }
    page_.setDefaultFont(OverlayFont(kLargestPixels));
    page_.setPageSize(QSizeF(kTextWidth, kPageHeight));
    pages_ = page_.pageCount();
}

bool OverlayPage::TurnPage(int step) {
    const int next = shown_ + step;
    if (next < 0 || next >= pages_) return false;
    shown_ = next;
    update();
    return true;
}

void OverlayPage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kOverlayBackground);
    const double scale = width() / double{kCanvasPixelsWide};
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    painter.translate(kMargin, kTop);
    if (pages_ == 1) {
        page_.drawContents(&painter);
        return;
    }
    const double top = shown_ * double{kPageHeight};
    painter.save();
    painter.translate(0, -top);
    page_.drawContents(&painter, QRectF(0, top, kTextWidth, kPageHeight));
    painter.restore();
    painter.setFont(OverlayFont(kSmallestPixels));
    painter.setPen(kOverlayHeading);
    painter.drawText(
        QRectF(0, kPageHeight, kTextWidth, kFooter), Qt::AlignRight | Qt::AlignBottom,
        QCoreApplication::translate("OverlayPage", "Page %1 of %2: Left and Right turn")
            .arg(shown_ + 1)
            .arg(pages_));
}

bool TurnPageByKey(OverlayPage& page, const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Right:
        case Qt::Key_Down:
        case Qt::Key_PageDown:
            page.TurnPage(1);
            return true;
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_PageUp:
            page.TurnPage(-1);
            return true;
        default:
            return false;
    }
}

void OverlayPage::mousePressEvent(QMouseEvent*) {
    hide();
}

QString ReturnText(const char* decimal) {
    // Six places are plenty for a player; the analyzer's decimal has all of them.
    constexpr int kReturnPlaces = 6;
    return QString::number(QString(decimal).toDouble(), 'f', kReturnPlaces);
}

QString PercentText(const char* decimal) {
    return QString::number(100 * QString(decimal).toDouble(), 'f', 1) + '%';
}

}  // namespace quibo
