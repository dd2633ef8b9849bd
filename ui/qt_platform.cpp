/*
 * Provides the desktop platform. The constructor reseeds the random source at once, and the clock
 * reports local time of day in fractional seconds. Each message is shown as a modal box over the
 * active window, while a static counter marks that a box is open. Ending the program queues an
 * exit on the application object.
 */
#include "ui/qt_platform.h"

#include <QApplication>
#include <chrono>
#include <ctime>

#include "ui/message_box.h"

namespace quibo {
namespace {

QString FromUtf8(std::string_view text) {
    // The size is passed explicitly because a string_view need not end in a null.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

int Ask(const QString& text, const QString& title, MessageButtons buttons) {
    QMessageBox box(QApplication::activeWindow());
    SetUpMessageBox(box, text, title, buttons);
    const int answer = box.exec();
    // A box with only OK always answers kAnswerOk. Otherwise Yes gives kAnswerYes, and any other
    // result, closing the box included, gives kAnswerNo.
    if (buttons == MessageButtons::Ok) return kAnswerOk;
    return answer == QMessageBox::Yes ? kAnswerYes : kAnswerNo;
}

}  // namespace

QtPlatform::QtPlatform() {
    ReseedFromTimeOfDay();
}

double QtPlatform::SecondsSinceMidnight() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    // The time is floored to whole seconds for localtime_r, and the fraction is added back:
    // 13:05:07.25 gives 13*3600 + 5*60 + 7 + 0.25 = 47107.25.
    const auto whole = floor<seconds>(now);
    const std::time_t t = system_clock::to_time_t(whole);
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
           duration<double>(now - whole).count();
}

int QtPlatform::ShowMessage(std::string_view text, std::string_view title, MessageButtons buttons) {
    return ShowText(FromUtf8(text), FromUtf8(title), buttons);
}

int QtPlatform::ShowLettered(const LetteredMessage& message, std::string_view title,
                             MessageButtons buttons) {
    // The copy to std::string gives translate the null-terminated text it needs, and the title is
    // looked up in the "Title" context.
    const QString lettered = QCoreApplication::translate("Title", std::string(title).c_str());
    return ShowText(LetteredText(message), lettered, buttons);
}

int QtPlatform::ShowText(const QString& text, const QString& title, MessageButtons buttons) {
    // This is a count rather than a flag, so with nested boxes MessageOpen stays true until the
    // outermost box closes.
    ++openMessages_;
    const int answer = Ask(text, title, buttons);
    --openMessages_;
    return answer;
}

void QtPlatform::EndProgram() {
    // Queued, so that an end asked for before the event loop runs ends it as soon as it starts.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

}  // namespace quibo
