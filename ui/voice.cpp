#include "ui/voice.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextToSpeech>
#include <QThread>
#include <atomic>
#include <optional>

#include "reading/speech_queue.h"

namespace quibo {

// What lives on the voice's thread, touched only there.
struct VoiceWorker {
    QObject home;
    QTextToSpeech* speech = nullptr;
    SpeechQueue queue;
    // Set as the voice closes: its window-side object may be gone.
    std::atomic<bool> forsaken = false;

    void Say(const std::optional<std::string>& words) {
        if (speech && words) speech->say(QString::fromStdString(*words));
    }
};

namespace {

// How long the game waits for the voice's thread as it closes; a thread held
// up by a hung speech daemon is left to end with the program.
constexpr unsigned long kFarewellMilliseconds = 2000;

// Makes the engine; empty when it can speak, else why not.
QString StartSpeech(VoiceWorker& w, Lettering lettering) {
    const QString noEngine =
        QCoreApplication::translate("Voice", "no speech engine on this desktop");
    // Asked first, so that a desktop without one hears no complaint from Qt.
    if (QTextToSpeech::availableEngines().isEmpty()) return noEngine;
    w.speech = new QTextToSpeech(&w.home);
    if (w.speech->state() == QTextToSpeech::Error) return noEngine;
    const QLocale::Language language =
        lettering == Lettering::Khmer ? QLocale::Khmer : QLocale::English;
    for (const QLocale& locale : w.speech->availableLocales())
        if (locale.language() == language) {
            w.speech->setLocale(locale);
            QObject::connect(w.speech, &QTextToSpeech::stateChanged, &w.home,
                             [&w](QTextToSpeech::State state) {
                                 if (state == QTextToSpeech::Speaking) w.queue.speaking = true;
                                 if (state == QTextToSpeech::Ready) w.Say(SpeechEnded(w.queue));
                                 // An engine that fails drops what waited.
                                 if (state == QTextToSpeech::Error) w.queue = {};
                             });
            return {};
        }
    return QCoreApplication::translate("Voice", "no voice for this language");
}

}  // namespace

Voice::Voice(Lettering lettering, bool on, std::function<void(const QString&)> silenced)
    : silenced_(std::move(silenced)), lettering_(lettering) {
    if (on) Toggle();
}

Voice::~Voice() {
    if (!thread_) return;
    worker_->forsaken = true;
    thread_->quit();
    if (!thread_->wait(kFarewellMilliseconds)) return;
    delete worker_;
    delete thread_;
}

void Voice::OnVoiceThread(std::function<void(VoiceWorker&)> work) {
    QMetaObject::invokeMethod(
        &worker_->home, [worker = worker_, work = std::move(work)] { work(*worker); },
        Qt::QueuedConnection);
}

void Voice::Toggle() {
    on_ = !on_;
    if (!on_) {
        OnVoiceThread([](VoiceWorker& w) {
            w.queue = {};
            if (w.speech) w.speech->stop();
        });
        return;
    }
    if (thread_) return;
    thread_ = new QThread;
    worker_ = new VoiceWorker;
    worker_->home.moveToThread(thread_);
    // The engine goes on its own thread, as that thread ends.
    QObject::connect(
        thread_, &QThread::finished, &worker_->home,
        [worker = worker_] {
            delete worker->speech;
            worker->speech = nullptr;
        },
        Qt::DirectConnection);
    thread_->start();
    OnVoiceThread([lettering = lettering_, here = &here_, this](VoiceWorker& w) {
        const QString silence = StartSpeech(w, lettering);
        if (silence.isEmpty()) return;
        delete w.speech;
        w.speech = nullptr;
        if (w.forsaken) return;
        // Arrives only while the voice, and so `here`, still stands.
        QMetaObject::invokeMethod(
            here,
            [this, silence] {
                silence_ = silence;
                if (silenced_) silenced_(silence);
            },
            Qt::QueuedConnection);
    });
}

void Voice::Tell(const QStringList& news) {
    if (!on_ || news.isEmpty()) return;
    std::vector<std::string> words;
    for (const QString& item : news)
        words.push_back(item.toStdString());
    OnVoiceThread([words](VoiceWorker& w) {
        if (w.speech) w.Say(QueueNews(w.queue, words));
    });
}

void Voice::SayNow(const QString& words) {
    if (!on_) return;
    OnVoiceThread([text = words.toStdString()](VoiceWorker& w) {
        if (w.speech) w.Say(CutIn(w.queue, text));
    });
}

}  // namespace quibo
