#include "ui/player_settings.h"

#include <QSettings>

namespace quibo {
namespace {
constexpr char kOrganisation[] = "quibo";
constexpr char kApplication[] = "player";
}  // namespace

PlayerSettings LoadPlayerSettings() {
    QSettings store(kOrganisation, kApplication);
    PlayerSettings settings;
    settings.windowGeometry = store.value("window/geometry").toByteArray();
    settings.fullscreen = store.value("window/fullscreen", false).toBool();
    return settings;
}

void SavePlayerSettings(const PlayerSettings& settings) {
    QSettings store(kOrganisation, kApplication);
    store.setValue("window/geometry", settings.windowGeometry);
    store.setValue("window/fullscreen", settings.fullscreen);
}

bool LoadSoundMuted() {
    return QSettings(kOrganisation, kApplication).value("sound/muted", false).toBool();
}

void SaveSoundMuted(bool muted) {
    QSettings(kOrganisation, kApplication).setValue("sound/muted", muted);
}

bool LoadTrainerOn() {
    return QSettings(kOrganisation, kApplication).value("trainer/on", false).toBool();
}

void SaveTrainerOn(bool on) {
    QSettings(kOrganisation, kApplication).setValue("trainer/on", on);
}

Lettering LoadLettering() {
    const QString code =
        QSettings(kOrganisation, kApplication).value("lettering/language").toString();
    return LetteringNamed(code.toStdString()).value_or(Lettering::English);
}

void SaveLettering(Lettering lettering) {
    QSettings(kOrganisation, kApplication)
        .setValue("lettering/language", QString::fromStdString(LetteringCode(lettering)));
}

}  // namespace quibo
