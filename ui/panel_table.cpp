#include "ui/panel_table.h"

#include <algorithm>
#include <vector>

#include "control/key_probe.h"
#include "core/double_up_states.h"
#include "ui/qt_keys.h"

namespace quibo {

PanelLook PanelLookOf(const Machine& m, bool muted, TrainerMode trainer) {
    std::vector<int> codes;
    for (const PanelButton& button : kPanelButtons)
        if (button.action == PanelAction::Key) codes.push_back(button.key);
    const std::vector<KeyOutcome> outcomes = ProbeKeys(m, codes);

    PanelLook look;
    look.muted = muted;
    look.trainer = trainer;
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

const PanelButton* WindowActionKey(int code) {
    for (const PanelButton& button : kPanelButtons)
        if (button.action != PanelAction::Key && KeyCodeOf(button.qtKey, {}, 0) == code)
            return &button;
    return nullptr;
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
    if (button.action == PanelAction::Trainer && look.trainer == TrainerMode::Coach)
        return QT_TRANSLATE_NOOP("ButtonPanel", "COACH");
    if (button.action == PanelAction::Trainer && look.trainer == TrainerMode::Tutor)
        return QT_TRANSLATE_NOOP("ButtonPanel", "TUTOR");
    return LabelIn(button, look.mode).text;
}

const char* PanelAccessibleName(const PanelButton& button, const PanelLook& look) {
    return LabelIn(button, look.mode).accessibleName;
}

}  // namespace quibo
