// The player's own settings, kept between runs in the player's configuration
// folder through Qt's settings; the operator's quibo.conf is apart from them.
#pragma once

#include <QByteArray>

namespace quibo {

struct PlayerSettings {
    QByteArray windowGeometry;  // empty: the default size, centred by the desktop
    bool fullscreen = false;
};

PlayerSettings LoadPlayerSettings();
void SavePlayerSettings(const PlayerSettings& settings);

bool LoadSoundMuted();
void SaveSoundMuted(bool muted);

bool LoadTrainerOn();
void SaveTrainerOn(bool on);

}  // namespace quibo
