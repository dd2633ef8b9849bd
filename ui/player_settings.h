// The player's own settings, kept between runs in the player's configuration
// folder through Qt's settings; the operator's quibo.conf is apart from them.
#pragma once

#include <QByteArray>

#include "input/key_map.h"
#include "trainer/trainer_session.h"
#include "ui/lettering.h"

namespace quibo {

struct PlayerSettings {
    QByteArray windowGeometry;  // empty: the default size, centred by the desktop
    bool fullscreen = false;
};

PlayerSettings LoadPlayerSettings();
void SavePlayerSettings(const PlayerSettings& settings);

// Calm motion: cards stand in place, nothing flashes; off at first.
bool LoadCalmMotion();
void SaveCalmMotion(bool calm);

// The voice that says the table's news; off at first.
bool LoadVoiceOn();
void SaveVoiceOn(bool on);

bool LoadSoundMuted();
void SaveSoundMuted(bool muted);

// Off at first; a trainer kept on by an older version comes back as the coach.
TrainerMode LoadTrainerMode();
void SaveTrainerMode(TrainerMode mode);
// The share of a unit's best return a hold may give up before the tutor
// stops its draw.
double LoadTutorShare();
// A mistake that gives up more than this a unit staked is major.
double LoadMajorMistakeLine();

// The [keys] section: further keys for the machine's, moved window keys.
// Entries it passes over are said on standard error.
KeyMap LoadKeyMap();

// The language chosen with --lang at an earlier start; English at first.
Lettering LoadLettering();
void SaveLettering(Lettering lettering);

}  // namespace quibo
