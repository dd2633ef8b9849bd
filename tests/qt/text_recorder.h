// A paint device that keeps every run of text drawn on it, with its font and
// the transform it was drawn through, and draws nothing: a window rendered on
// it tells what it letters, so that each run can be drawn again alone and
// its ink measured.
#pragma once

#include <QFont>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QString>
#include <QTransform>
#include <memory>
#include <vector>

namespace quibo::testing {

struct DrawnText {
    QString text;
    QFont font;
    QTransform transform;
};

class TextRecorder : public QPaintDevice {
public:
    explicit TextRecorder(QSize size);
    ~TextRecorder() override;
    QPaintEngine* paintEngine() const override;

    std::vector<DrawnText> texts;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize size_;
    std::unique_ptr<QPaintEngine> engine_;
};

// The rows of ink `text` takes, drawn alone in `font` through the scale of
// `transform`: a Khmer line's marks above and below included.
int InkHeight(const DrawnText& text);

// A consonant or a vowel of its own: a run of marks or a full stop alone is
// no line to read.
bool HasKhmerLetter(const QString& text);

}  // namespace quibo::testing
