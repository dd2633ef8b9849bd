// The machine's sound effects on the desktop: each rendered once at the
// start, played when a key press or a tick calls for it, and muted with the
// window's own key M, a choice kept in the player's Qt settings. Without a
// sound device the game plays silently.
#pragma once

#include <QAudioSink>
#include <QBuffer>
#include <QByteArray>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/machine.h"
#include "sound/effects.h"

namespace quibo {

class SoundPlayer {
public:
    SoundPlayer();

    bool Muted() const { return muted_; }
    void ToggleMute();

    // Runs one step of the engine (a key press, a tick) and plays the effects
    // it calls for.
    void Follow(const Machine& m, const std::function<void()>& step);

private:
    struct Voice {
        QByteArray samples;
        QBuffer reader;
        std::unique_ptr<QAudioSink> sink;
    };

    void Play(Effect effect);
    void LetTheEndingSound();
    Voice& VoiceOf(Effect effect) { return voices_[static_cast<std::size_t>(effect)]; }

    bool muted_;
    bool available_ = false;  // a device took the format, and no start has failed since
    std::array<Voice, kEffects.size()> voices_;
};

}  // namespace quibo
