#include "ui/panel_table.h"

#include <algorithm>
#include <vector>

#include "control/key_probe.h"
#include "core/double_up_states.h"

namespace quibo {

ScreenFit FitCabinet(QSizeF widget) {
    const double scale =
        std::min(widget.width() / kCanvasPixelsWide, widget.height() / kCabinetPixelsHigh);
    return {scale, QPointF((widget.width() - kCanvasPixelsWide * scale) / 2,
                           (widget.height() - kCabinetPixelsHigh * scale) / 2)};
}

QRectF PanelArea(const ScreenFit& fit) {
    return {fit.origin + QPointF(0, kCanvasPixelsHigh * fit.scale),
            QSizeF(kCanvasPixelsWide, kPanelPixelsHigh) * fit.scale};
}

int CardPositionAt(QPointF canvasPixel) {
    // In layout units: the cards' boxes, and the HOLD labels down to their foot.
    const double x = canvasPixel.x() * 11230 / kScreenPixelsWide;
    const double y = canvasPixel.y() * 9000 / kScreenPixelsHigh;
    if (y < 4350 || y >= 6765) return 0;
    for (int position = 1; position <= 5; ++position)
        if (x >= 2200 * position - 1750 && x < 2200 * position + 350) return position;
    return 0;
}

PanelLook PanelLookOf(const Machine& m, bool muted) {
    std::vector<int> codes;
    for (const PanelButton& button : kPanelButtons)
        if (button.action == PanelAction::Key) codes.push_back(button.key);
    const std::vector<KeyOutcome> outcomes = ProbeKeys(m, codes);

    PanelLook look;
    look.muted = muted;
    const bool offers = std::any_of(outcomes.begin(), outcomes.end(),
                                    [](const KeyOutcome& o) { return o.armsDoubleUp; });
    if (m.state.doubleUpState == kDoubleUpArmed)
        look.mode = PanelMode::Guess;
    else if (offers)
        look.mode = PanelMode::Offer;
    auto outcome = outcomes.begin();
    for (std::size_t b = 0; b < kPanelButtonCount; ++b)
        look.lit[b] = kPanelButtons[b].action != PanelAction::Key || (outcome++)->acts;
    return look;
}

namespace {
const PanelLabel& LabelIn(const PanelButton& button, PanelMode mode) {
    const PanelLabel& label = button.labels[static_cast<std::size_t>(mode)];
    return label.text ? label : button.labels[0];
}
}  // namespace

const char* PanelText(const PanelButton& button, const PanelLook& look) {
    if (button.action == PanelAction::Sound && look.muted)
        return QT_TRANSLATE_NOOP("ButtonPanel", "MUTED");
    return LabelIn(button, look.mode).text;
}

const char* PanelAccessibleName(const PanelButton& button, const PanelLook& look) {
    return LabelIn(button, look.mode).accessibleName;
}

}  // namespace quibo
