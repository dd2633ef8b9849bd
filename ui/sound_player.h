// The machine's sound effects on the desktop: each rendered once at the
// start, played when a key press or a tick calls for it, and muted with the
// window's own key M, a choice kept in the player's Qt settings. Without a
// sound device the game plays silently.
#pragma once

#include <QAudioSink>
#include <QBuffer>
#include <QByteArray>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/game_facts.h"
#include "core/machine.h"
#include "sound/cues.h"
#include "sound/effects.h"

namespace quibo {

class SoundPlayer {
public:
    SoundPlayer();

    bool Muted() const { return muted_; }
    void ToggleMute();

    // The window's step: notes the table before the engine moves, then plays
    // the effects the step calls for. Muted or without a device, neither
    // costs anything.
    void LookBeforeStep(const Machine& m);
    void PlayCues(const Machine& m, const Step& step);

private:
    struct Voice {
        QByteArray samples;
        QBuffer reader;
        std::unique_ptr<QAudioSink> sink;
    };

    void Play(Effect effect);
    void LetTheEndingSound();
    Voice& VoiceOf(Effect effect) {
        assert(static_cast<std::size_t>(effect) < voices_.size());
        return voices_[static_cast<std::size_t>(effect)];
    }

    bool Audible() const { return !muted_ && available_; }

    bool muted_;
    bool available_ = false;  // a device took the format, and no start has failed since
    std::array<Voice, kEffects.size()> voices_;
    std::optional<CueSnapshot> before_;  // taken by LookBeforeStep while audible
};

}  // namespace quibo
