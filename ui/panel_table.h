// The cabinet's button panel under the screen, as a table: each button's
// labels, the key it presses (or the window's own action) and its place.
// Which buttons are lit, and what they read, comes from probing the machine.
#pragma once

#include <QtCore/qnamespace.h>
#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <QSizeF>
#include <QtGlobal>
#include <array>
#include <cstdint>
#include <optional>

#include "control/key_codes.h"
#include "core/machine.h"
#include "trainer/trainer_session.h"
#include "ui/cabinet_geometry.h"

namespace quibo {

enum class PanelAction : std::uint8_t { Key, Help, Sound, Voice, Trainer, Recall, Statistics };

// The voice as its button shows it: off, speaking, or on with nothing to speak with.
enum class VoiceLook : std::uint8_t { Off, On, Silent };

// What the buttons read: as usual, while a double-up can be started (the
// hold keys offer half, same or double), or while its guess is awaited.
enum class PanelMode : std::uint8_t { Usual, Offer, Guess };

// English, marked for translation in the "ButtonPanel" context; translated
// when drawn.
struct PanelLabel {
    const char* text = nullptr;  // null: the usual label
    const char* accessibleName = nullptr;
};

struct PanelButton {
    std::array<PanelLabel, 3> labels;  // by PanelMode
    const char* keyHint;
    PanelAction action;
    int key;       // for PanelAction::Key: the machine's key code
    int qtKey;     // the keyboard's key for the same action
    QRectF place;  // panel pixels at 1x, from the panel's top left
    QRgb colour;   // lit
};

// Card columns of the screen, so that each HOLD sits under its card.
constexpr QRectF UnderCard(int position) {
    return {CardColumnLeft(position) + 8, 10, 130, 42};
}
constexpr QRectF LowerRow(double left, double width) {
    return {left, 62, width, 42};
}
// QUIT and the window's own buttons, side by side from the left edge of the
// first HOLD to COLLECT.
constexpr QRectF SmallButton(int index) {
    return LowerRow(39 + 58 * index, 52);
}

inline constexpr QRgb kHoldColour = qRgb(242, 190, 20);
// One row a button: its labels as usual, offering a double-up and awaiting a
// guess, then its key hint, action, machine key, Qt key, place and colour. A
// click and its key run the same action.
// clang-format off
inline constexpr PanelButton kPanelButtons[] = {
    {{{
      {QT_TRANSLATE_NOOP("ButtonPanel", "HOLD"), QT_TRANSLATE_NOOP("ButtonPanel", "Hold card 1")},
      {QT_TRANSLATE_NOOP("ButtonPanel", "HALF"), QT_TRANSLATE_NOOP("ButtonPanel", "Double-up with half the win")},
      {},
     }},
     "1", PanelAction::Key, kKeyDigit1, Qt::Key_1, UnderCard(1), kHoldColour},
    {{{
      {QT_TRANSLATE_NOOP("ButtonPanel", "HOLD"), QT_TRANSLATE_NOOP("ButtonPanel", "Hold card 2")},
      {},
      {},
     }},
     "2", PanelAction::Key, kKeyDigit1 + 1, Qt::Key_2, UnderCard(2), kHoldColour},
    {{{
      {QT_TRANSLATE_NOOP("ButtonPanel", "HOLD"), QT_TRANSLATE_NOOP("ButtonPanel", "Hold card 3")},
      {QT_TRANSLATE_NOOP("ButtonPanel", "SAME"), QT_TRANSLATE_NOOP("ButtonPanel", "Double-up with the whole win")},
      {},
     }},
     "3", PanelAction::Key, kKeyDigit3, Qt::Key_3, UnderCard(3), kHoldColour},
    {{{
      {QT_TRANSLATE_NOOP("ButtonPanel", "HOLD"), QT_TRANSLATE_NOOP("ButtonPanel", "Hold card 4")},
      {},
      {},
     }},
     "4", PanelAction::Key, kKeyDigit3 + 1, Qt::Key_4, UnderCard(4), kHoldColour},
    {{{
      {QT_TRANSLATE_NOOP("ButtonPanel", "HOLD"), QT_TRANSLATE_NOOP("ButtonPanel", "Hold card 5")},
      {QT_TRANSLATE_NOOP("ButtonPanel", "DOUBLE"), QT_TRANSLATE_NOOP("ButtonPanel", "Double-up with twice the win")},
      {},
     }},
     "5", PanelAction::Key, kKeyDigit5, Qt::Key_5, UnderCard(5), kHoldColour},
    {{{
      {QT_TRANSLATE_NOOP("ButtonPanel", "QUIT"), QT_TRANSLATE_NOOP("ButtonPanel", "Save and quit")},
      {},
      {},
     }},
     "Esc", PanelAction::Key, kKeyEsc, Qt::Key_Escape, SmallButton(0), qRgb(214, 48, 44)},
    {{{
      {QT_TRANSLATE_NOOP("ButtonPanel", "HELP"), QT_TRANSLATE_NOOP("ButtonPanel", "Show help")},
      {},
      {},
     }},
     "F1", PanelAction::Help, 0, Qt::Key_F1, SmallButton(1), qRgb(124, 96, 220)},
    {{{
      {QT_TRANSLATE_NOOP("ButtonPanel", "SOUND"), QT_TRANSLATE_NOOP("ButtonPanel", "Sound on or off")},
      {},
      {},
     }},
     "M", PanelAction::Sound, 0, Qt::Key_M, SmallButton(2), qRgb(30, 166, 160)},
    {{{
      {QT_TRANSLATE_NOOP("ButtonPanel", "VOICE"), QT_TRANSLATE_NOOP("ButtonPanel", "Voice on or off")},
      {},
      {},
     }},
     "V", PanelAction::Voice, 0, Qt::Key_V, SmallButton(3), qRgb(96, 176, 214)},
    {{{
      {QT_TRANSLATE_NOOP("ButtonPanel", "TRAINER"), QT_TRANSLATE_NOOP("ButtonPanel", "Trainer: off, coach or tutor")},
      {},
      {},
     }},
     "T", PanelAction::Trainer, 0, Qt::Key_T, SmallButton(4), qRgb(150, 150, 160)},
    {{{
      {QT_TRANSLATE_NOOP("ButtonPanel", "RECALL"), QT_TRANSLATE_NOOP("ButtonPanel", "Recall the last games")},
      {},
      {},
     }},
     "F2", PanelAction::Recall, 0, Qt::Key_F2, SmallButton(5), qRgb(200, 110, 170)},
    {{{
      {QT_TRANSLATE_NOOP("ButtonPanel", "STATS"), QT_TRANSLATE_NOOP("ButtonPanel", "Statistics of the recorded games")},
      {},
      {},
     }},
     "S", PanelAction::Statistics, 0, Qt::Key_S, SmallButton(6), qRgb(176, 140, 64)},
    {{{
      {QT_TRANSLATE_NOOP("ButtonPanel", "COLLECT"), QT_TRANSLATE_NOOP("ButtonPanel", "Collect the win")},
      {},
      {},
     }},
     "Backspace", PanelAction::Key, kKeyBackspace, Qt::Key_Backspace, LowerRow(447, 92), qRgb(240, 132, 28)},
    {{{
      {QT_TRANSLATE_NOOP("ButtonPanel", "BET"), QT_TRANSLATE_NOOP("ButtonPanel", "Bet one credit")},
      {},
      {QT_TRANSLATE_NOOP("ButtonPanel", "BIG"), QT_TRANSLATE_NOOP("ButtonPanel", "Guess Big")},
     }},
     "Space", PanelAction::Key, kKeySpace, Qt::Key_Space, LowerRow(547, 95), qRgb(44, 124, 228)},
    {{{
      {QT_TRANSLATE_NOOP("ButtonPanel", "DEAL / DRAW"), QT_TRANSLATE_NOOP("ButtonPanel", "Deal or draw")},
      {},
      {QT_TRANSLATE_NOOP("ButtonPanel", "SMALL"), QT_TRANSLATE_NOOP("ButtonPanel", "Guess Small")},
     }},
     "Enter", PanelAction::Key, kKeyEnter, Qt::Key_Return, UnderCard(5).translated(0, 52), qRgb(44, 178, 72)},
};
// clang-format on
inline constexpr std::size_t kPanelButtonCount = std::size(kPanelButtons);

struct PanelLook {
    PanelMode mode = PanelMode::Usual;
    std::array<bool, kPanelButtonCount> lit{};
    bool muted = false;
    TrainerMode trainer = TrainerMode::Off;
    VoiceLook voice = VoiceLook::Off;
    std::array<bool, 5> held{};  // by position: the card's HOLD label is up
    friend bool operator==(const PanelLook&, const PanelLook&) = default;
};

// Lit: the button's key would change the game now (the window's own
// actions always do). SOUND, VOICE and TRAINER read the window's own
// settings, as `settings` gives them.
PanelLook PanelLookOf(const Machine& m, const PanelLook& settings);

// The button whose action is the window's own (help, sound, voice,
// trainer, recall, statistics) for this key code; null for any other key.
const PanelButton* WindowActionKey(int code);

// Whether a window setting's button stands for a setting that is on: SOUND
// unmuted, VOICE on, TRAINER as coach or tutor. Empty for other buttons.
std::optional<bool> PanelSettingOn(const PanelButton& button, const PanelLook& look);

// What a button reads in this look.
const char* PanelText(const PanelButton& button, const PanelLook& look);
const char* PanelAccessibleName(const PanelButton& button, const PanelLook& look);

}  // namespace quibo
