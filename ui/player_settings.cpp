/*
 * Reads and writes the player's settings between runs, each function opening its own QSettings
 * store under the same two names, so every call stands alone and no store outlives it. A key that
 * is absent reads as its default. The trainer mode is read as a name, and the older on/off key is
 * used when no name matches. Key bindings are read from the keys group and passed to ReadKeyMap,
 * and any problems it reports are printed, but the map is still returned.
 */
#include "ui/player_settings.h"

#include <QSettings>
#include <iostream>
#include <iterator>

namespace quibo {
namespace {
// Together with kApplication this names the store, and every function here passes both, so all of
// them share one settings file.
constexpr char kOrganisation[] = "quibo";
constexpr char kApplication[] = "player";
// The trainer's modes as the settings file spells them, in TrainerMode's order.
constexpr const char* kModeNames[] = {"off", "coach", "tutor"};
}  // namespace

PlayerSettings LoadPlayerSettings() {
    QSettings store(kOrganisation, kApplication);
    PlayerSettings settings;
    // A missing key gives an empty byte array, which the header treats as the default window size.
    settings.windowGeometry = store.value("window/geometry").toByteArray();
    settings.fullscreen = store.value("window/fullscreen", false).toBool();
    return settings;
}

void SavePlayerSettings(const PlayerSettings& settings) {
    QSettings store(kOrganisation, kApplication);
    store.setValue("window/geometry", settings.windowGeometry);
    store.setValue("window/fullscreen", settings.fullscreen);
}

bool LoadCalmMotion() {
    return QSettings(kOrganisation, kApplication).value("look/calmMotion", false).toBool();
}

void SaveCalmMotion(bool calm) {
    QSettings(kOrganisation, kApplication).setValue("look/calmMotion", calm);
}

bool LoadVoiceOn() {
    return QSettings(kOrganisation, kApplication).value("sound/voice", false).toBool();
}

void SaveVoiceOn(bool on) {
    QSettings(kOrganisation, kApplication).setValue("sound/voice", on);
}

bool LoadSoundMuted() {
    return QSettings(kOrganisation, kApplication).value("sound/muted", false).toBool();
}

void SaveSoundMuted(bool muted) {
    QSettings(kOrganisation, kApplication).setValue("sound/muted", muted);
}

TrainerMode LoadTrainerMode() {
    const QSettings settings(kOrganisation, kApplication);
    const QString name = settings.value("trainer/mode").toString();
    // The loop index becomes the TrainerMode, so kModeNames must keep the enum's order: "tutor" at
    // index 2 gives the mode whose value is 2.
    for (int mode = 0; mode < static_cast<int>(std::size(kModeNames)); ++mode)
        if (name == kModeNames[mode]) return static_cast<TrainerMode>(mode);
    // This is reached only when the name is absent or unknown. The older trainer/on flag then
    // gives Coach when true and Off otherwise.
    return settings.value("trainer/on", false).toBool() ? TrainerMode::Coach : TrainerMode::Off;
}

void SaveTrainerMode(TrainerMode mode) {
    QSettings settings(kOrganisation, kApplication);
    settings.setValue("trainer/mode", kModeNames[static_cast<int>(mode)]);
    // Once the named mode is saved, the older flag is removed, so the store keeps a single key for
    // the mode.
    settings.remove("trainer/on");
}

double LoadTutorShare() {
    return QSettings(kOrganisation, kApplication)
        .value("trainer/tutorShare", kTutorDefaultShare)
        .toDouble();
}

KeyMap LoadKeyMap() {
    QSettings store(kOrganisation, kApplication);
    store.beginGroup("keys");
    // QSettings reads a value with commas as a string list, and a plain value as a one-item list.
    // Joining with spaces turns both into one string of keys for ReadKeyMap.
    std::vector<KeyEntry> entries;
    // A value with commas reads as a list: its items are keys too.
    for (const QString& action : store.childKeys())
        entries.emplace_back(action.toStdString(),
                             store.value(action).toStringList().join(' ').toStdString());
    KeyMap map = ReadKeyMap(entries);
    for (const std::string& problem : map.problems)
        std::cerr << "quibo: keys: " << problem << '\n';
    return map;
}

Lettering LoadLettering() {
    const QString code =
        QSettings(kOrganisation, kApplication).value("lettering/language").toString();
    // An empty or unrecognised code gives no value from LetteringNamed, so English is used.
    return LetteringNamed(code.toStdString()).value_or(Lettering::English);
}

void SaveLettering(Lettering lettering) {
    QSettings(kOrganisation, kApplication)
        .setValue("lettering/language", QString::fromStdString(LetteringCode(lettering)));
}

// kMajorMistakeLine is used when the key was never written.
double LoadMajorMistakeLine() {
    return QSettings(kOrganisation, kApplication)
        .value("trainer/majorMistake", kMajorMistakeLine)
        .toDouble();
}

}  // namespace quibo
