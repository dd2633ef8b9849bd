#include "ui/qt_platform.h"

#include <QApplication>
#include <QMessageBox>
#include <chrono>
#include <ctime>

namespace quibo {
namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

int Ask(std::string_view text, std::string_view title, MessageButtons buttons) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(FromUtf8(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(FromUtf8(text));
    if (buttons == MessageButtons::Ok) {
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return kAnswerOk;
    }
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    // The question has two answers and no third way out: Escape and the close box say No.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? kAnswerYes : kAnswerNo;
}

}  // namespace

QtPlatform::QtPlatform() {
    ReseedFromTimeOfDay();
}

double QtPlatform::SecondsSinceMidnight() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto whole = floor<seconds>(now);
    const std::time_t t = system_clock::to_time_t(whole);
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
           duration<double>(now - whole).count();
}

int QtPlatform::ShowMessage(std::string_view text, std::string_view title, MessageButtons buttons) {
    ++openMessages_;
    const int answer = Ask(text, title, buttons);
    --openMessages_;
    return answer;
}

int QtPlatform::ShowLettered(const LetteredMessage& message, std::string_view title,
                             MessageButtons buttons) {
    const std::string form = QCoreApplication::translate("Message", message.form).toStdString();
    return ShowMessage(FillForm(form, message.values), title, buttons);
}

void QtPlatform::EndProgram() {
    // Queued, so that an end asked for before the event loop runs ends it as soon as it starts.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

}  // namespace quibo
