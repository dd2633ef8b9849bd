#include "ui/player_settings.h"

#include <QSettings>

namespace quibo {
PlayerSettings LoadPlayerSettings() {
    QSettings store("quibo", "player");
    PlayerSettings settings;
    settings.windowGeometry = store.value("window/geometry").toByteArray();
    settings.fullscreen = store.value("window/fullscreen", false).toBool();
    return settings;
}

void SavePlayerSettings(const PlayerSettings& settings) {
    QSettings store("quibo", "player");
    store.setValue("window/geometry", settings.windowGeometry);
    store.setValue("window/fullscreen", settings.fullscreen);
}

}  // namespace quibo
