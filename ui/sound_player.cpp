#include "ui/sound_player.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QTimer>
#include <algorithm>
#include <cstdint>

#include "ui/player_settings.h"

namespace quibo {

SoundPlayer::SoundPlayer() : muted_(LoadSoundMuted()) {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    QAudioFormat format;
    format.setSampleRate(kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (device.isNull() || !device.isFormatSupported(format)) return;
    for (Effect effect : kEffects) {
        Voice& voice = VoiceOf(effect);
        const Pcm pcm = RenderEffect(effect);
        voice.samples = QByteArray(reinterpret_cast<const char*>(pcm.data()),
                                   static_cast<qsizetype>(pcm.size() * sizeof(std::int16_t)));
        voice.reader.setBuffer(&voice.samples);
        voice.reader.open(QIODevice::ReadOnly);
        voice.sink = std::make_unique<QAudioSink>(device, format);
    }
    available_ = true;
}

void SoundPlayer::ToggleMute() {
    muted_ = !muted_;
    SaveSoundMuted(muted_);
    if (!muted_ || !available_) return;
    for (Voice& voice : voices_)
        voice.sink->stop();
}

void SoundPlayer::LookBeforeStep(const Machine& m) {
    before_.reset();
    if (Audible()) before_ = TakeCueSnapshot(m);
}

void SoundPlayer::PlayCues(const Machine& m, const Step& step) {
    if (!before_ || !Audible()) return;
    const std::vector<Effect> cues = CuesBetween(*before_, m, step.facts);
    for (Effect effect : cues)
        Play(effect);
    if (std::find(cues.begin(), cues.end(), Effect::GameEnd) != cues.end()) LetTheEndingSound();
}

// An effect still sounding is not started over: a count that calls for a
// tick every 20 ms would only stutter.
void SoundPlayer::Play(Effect effect) {
    Voice& voice = VoiceOf(effect);
    if (voice.sink->state() == QAudio::ActiveState) return;
    voice.sink->stop();
    voice.reader.seek(0);
    voice.sink->start(&voice.reader);
    // A device that went away stays silent, rather than complaining at every effect.
    if (voice.sink->error() != QAudio::NoError) available_ = false;
}

// The program ends as soon as the engine's last step returns, which would cut
// the ending short: the window stays up, taking its events, while it sounds.
void SoundPlayer::LetTheEndingSound() {
    const Voice& voice = VoiceOf(Effect::GameEnd);
    constexpr qint64 kDeviceStartMs = 150;
    const qint64 lengthMs = 1000 * voice.samples.size() / qsizetype{2 * kSampleRate};
    QTimer wake;  // events to wait for, so the wait neither spins nor sleeps past the end
    wake.start(20);
    QElapsedTimer clock;
    clock.start();
    while (Audible() && voice.sink->state() != QAudio::StoppedState &&
           clock.elapsed() < lengthMs + kDeviceStartMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace quibo
