// The player's own settings, kept between runs in the player's configuration
// folder through Qt's settings; the operator's quibo.conf is apart from them.
#pragma once

#include <QByteArray>

#include "ui/lettering.h"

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

// The language chosen with --lang at an earlier start; English at first.
Lettering LoadLettering();
void SaveLettering(Lettering lettering);

}  // namespace quibo
