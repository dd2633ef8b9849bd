/*
 * TextRecorder is a paint device whose engine keeps only text. Each drawTextItem call appends the
 * run's string, font and the painter's combined transform to the recorder's texts, and every other
 * drawing call is dropped. Rendering a widget onto it thus lists the strings the widget drew and
 * how they were scaled. InkHeight redraws one recorded run onto an image at its recorded vertical
 * scale and measures the rows that got ink. HasKhmerLetter checks a string for a UTF-16 unit in
 * 0x1780..0x17B3.
 */
#include "text_recorder.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace quibo::testing {
namespace {

// begin and end report success so QPainter accepts the device; updateState and the pixmap, path
// and polygon calls discard their input.
class RecordingEngine : public QPaintEngine {
public:
    explicit RecordingEngine(std::vector<DrawnText>& texts)
        : QPaintEngine(QPaintEngine::AllFeatures), texts_(texts) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override {
        // The combined transform is taken at call time, so it includes the world and view
        // transforms the widget applied; InkHeight reads its scale.
        texts_.push_back({item.text(), item.font(), painter()->combinedTransform()});
    }
    Type type() const override { return QPaintEngine::User; }

private:
    std::vector<DrawnText>& texts_;
};

}  // namespace

TextRecorder::TextRecorder(QSize size)
    : size_(size), engine_(std::make_unique<RecordingEngine>(texts)) {}

TextRecorder::~TextRecorder() = default;

QPaintEngine* TextRecorder::paintEngine() const {
    return engine_.get();
}

// Reports a fixed 96 dpi, 32-bit depth and pixel ratio 1 for every recording, so text lays out the
// same on any host. Metrics not listed return 0.
int TextRecorder::metric(PaintDeviceMetric metric) const {
    switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 0;
    }
}

int InkHeight(const DrawnText& text) {
    // The length of the transform's second column is its vertical scale: a plain 2x scale gives 2,
    // and a rotation does not change the value.
    const double scale = std::hypot(text.transform.m12(), text.transform.m22());
    const QRectF bounds = QFontMetricsF(text.font).boundingRect(text.text);
    const int margin = 8;
    QImage image(static_cast<int>(std::ceil(bounds.width() * scale)) + 2 * margin,
                 static_cast<int>(std::ceil(bounds.height() * scale)) + 2 * margin,
                 QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(margin, margin);
    painter.scale(scale, scale);
    painter.setFont(text.font);
    painter.setPen(Qt::white);
    // Shifting by the bounds' negative left and top puts the text box at the margin's corner. The
    // 8-pixel margin keeps ink that falls outside the metrics box on the image.
    painter.drawText(QPointF(-bounds.left(), -bounds.top()), text.text);
    painter.end();
    // Each row stops at its first pixel with grey 24 or more, since one hit marks the row inked. A
    // blank image leaves top at the height and bottom at -1, so the result is minus the image
    // height.
    int top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) >= 24) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                break;
            }
    return bottom - top + 1;
}

bool HasKhmerLetter(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x1780 && c.unicode() <= 0x17B3; });
}

}  // namespace quibo::testing
