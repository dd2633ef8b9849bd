#include "ui/esc_hint.h"

#include <QPainter>

#include "control/key_codes.h"
#include "core/game_facts.h"
#include "ui/art/pictures.h"
#include "ui/screen_painter.h"

namespace quibo {
namespace {

// Long enough to read twice, short enough not to stand in for the prompts.
constexpr int kShownMilliseconds = 3000;

}  // namespace

EscHint::EscHint(QWidget* parent) : QWidget(parent) {
    // Clicks go on to the window, as they would on the band itself.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    timer_.setSingleShot(true);
    timer_.setInterval(kShownMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
    hide();
}

void EscHint::ExplainEsc(const Machine& m, const Step& step) {
    if (!(step.kind == StepKind::Key && step.key == kKeyEsc && HandInPlay(m.state))) return;
    show();
    raise();
    timer_.start();  // a second Esc keeps it up from now
}

void EscHint::Place(const QRectF& canvasInWidget, const QRectF& band) {
    setGeometry(AreaInWidget(canvasInWidget, band));
}

void EscHint::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    art::DrawPicture(painter, rect(), art::PictureKind::PromptDrawFirst);
}

}  // namespace quibo
