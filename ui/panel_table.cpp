/*
 * Works out the panel's look from the machine, probing every key button's machine key in one call.
 * It chooses what each button reads: its mode's label, or a word for a held card or a window
 * setting.
 */
#include "ui/panel_table.h"

#include <algorithm>
#include <vector>

#include "control/key_probe.h"
#include "core/double_up_states.h"
#include "ui/qt_keys.h"

namespace quibo {

PanelLook PanelLookOf(const Machine& m, const PanelLook& settings) {
    std::vector<int> codes;
    for (const PanelButton& button : kPanelButtons)
        if (button.action == PanelAction::Key) codes.push_back(button.key);
    const std::vector<KeyOutcome> outcomes = ProbeKeys(m, codes);

    PanelLook look;
    look.muted = settings.muted;
    look.trainer = settings.trainer;
    look.voice = settings.voice;
    const bool offers = std::any_of(outcomes.begin(), outcomes.end(),
                                    [](const KeyOutcome& o) { return o.armsDoubleUp; });
    // An armed double-up comes first, and the buttons await the guess. Otherwise, any key that
    // would arm a double-up puts the hold keys into the offer.
    if (m.state.doubleUpState == kDoubleUpArmed)
        look.mode = PanelMode::Guess;
    else if (offers)
        look.mode = PanelMode::Offer;
    for (int p = 1; p <= 5; ++p)
        look.held[static_cast<std::size_t>(p - 1)] = At(m.screen, HoldElem(p)).visible;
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
    // A mode without a label of its own falls back to the usual one, so HOLD 2 reads HOLD in Offer
    // mode.
    return label.text ? label : button.labels[0];
}
}  // namespace

std::optional<bool> PanelSettingOn(const PanelButton& button, const PanelLook& look) {
    switch (button.action) {
        case PanelAction::Sound:
            return !look.muted;
        case PanelAction::Voice:
            return look.voice != VoiceLook::Off;
        case PanelAction::Trainer:
            return look.trainer != TrainerMode::Off;
        default:
            return std::nullopt;
    }
}

namespace {
// The hand position a HOLD button keeps, or 0.
int HoldPositionOf(const PanelButton& button) {
    return button.action == PanelAction::Key ? HoldPositionOfKey(button.key) : 0;
}
}  // namespace

const char* PanelText(const PanelButton& button, const PanelLook& look) {
    // A button without words reads none, whatever the look.
    const char* usual = LabelIn(button, look.mode).text;
    if (!usual || !*usual) return usual;
    // Which cards are held shows in words too, not only on the screen.
    if (const int position = HoldPositionOf(button);
        position && look.mode == PanelMode::Usual &&
        look.held[static_cast<std::size_t>(position - 1)])
        return QT_TRANSLATE_NOOP("ButtonPanel", "HELD");
    if (button.action == PanelAction::Sound && look.muted)
        return QT_TRANSLATE_NOOP("ButtonPanel", "MUTED");
    if (button.action == PanelAction::Voice && look.voice == VoiceLook::Silent)
        return QT_TRANSLATE_NOOP("ButtonPanel", "NO VOICE");
    if (button.action == PanelAction::Trainer && look.trainer == TrainerMode::Coach)
        return QT_TRANSLATE_NOOP("ButtonPanel", "COACH");
    if (button.action == PanelAction::Trainer && look.trainer == TrainerMode::Tutor)
        return QT_TRANSLATE_NOOP("ButtonPanel", "TUTOR");
    return LabelIn(button, look.mode).text;
}

const char* PanelAccessibleName(const PanelButton& button, const PanelLook& look) {
    // The accessible name follows the mode's label alone, not the HELD, MUTED or trainer words
    // drawn.
    return LabelIn(button, look.mode).accessibleName;
}

}  // namespace quibo
