// The voice: the table's news and the words a player asks for, spoken by
// Qt's text-to-speech in the language of the lettering. Off at first. The
// speech engine lives on a thread of its own, made when the voice is first
// turned on: a speech daemon that is slow to start or hangs holds up only
// that thread, never the game. Where the desktop has no engine or no voice
// for the language the voice stays silent, and says why once.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "ui/lettering.h"

class QThread;

namespace quibo {

struct VoiceWorker;

class Voice {
public:
    // `silenced` hears, on the window's thread, why a voice turned on is silent.
    Voice(Lettering lettering, bool on, std::function<void(const QString&)> silenced);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    bool On() const { return on_; }
    void Toggle();
    // News waits its turn; words asked for are said at once.
    void Tell(const QStringList& news);
    void SayNow(const QString& words);
    // Why the voice is silent while on; empty while it speaks or may yet.
    QString Silence() const { return silence_; }

private:
    void OnVoiceThread(std::function<void(VoiceWorker&)> work);

    bool on_ = false;
    QString silence_;
    std::function<void(const QString&)> silenced_;
    QObject here_;  // the window's thread, where the worker's reports arrive
    QThread* thread_ = nullptr;
    VoiceWorker* worker_ = nullptr;
    Lettering lettering_;
};

}  // namespace quibo
