#include "ui/qt_platform.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTime>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <functional>

#include "lettering_limits.h"
#include "text_recorder.h"
#include "ui/lettering.h"

namespace quibo {
namespace {

TEST(QtPlatform, ClockIsLocalTimeOfDay) {
    // A zone a quarter-hour off UTC shows up any use of UTC or of whole hours.
    setenv("TZ", "<+0545>-5:45", 1);
    tzset();
    QtPlatform platform;
    const double seconds = platform.SecondsSinceMidnight();
    const double local = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
    unsetenv("TZ");
    tzset();
    EXPECT_GE(seconds, 0);
    EXPECT_LT(seconds, 86400);
    const double apart = std::fabs(seconds - local);
    EXPECT_LT(std::min(apart, 86400 - apart), 1.0);
}

TEST(QtPlatform, PlatformsStartedTogetherDealDifferently) {
    QtPlatform first;
    QtPlatform second;
    EXPECT_NE(first.NextFraction(), second.NextFraction());
}

TEST(QtPlatform, EndAskedBeforeTheEventLoopEndsItOnceItRuns) {
    QtPlatform platform;
    platform.EndProgram();
    // Only a guard against hanging: the end is already queued and runs first.
    QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QApplication::exec(), 0);
}

struct AnswerCase {
    const char* what;
    MessageButtons buttons;
    std::function<void(QWidget* box)> answer;
    int expected;
};

void Press(QWidget* box, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &press);
}

TEST(QtPlatform, MessageBoxAnswers) {
    const AnswerCase cases[] = {
        {"Ok box, Return", MessageButtons::Ok, [](QWidget* b) { Press(b, Qt::Key_Return); },
         kAnswerOk},
        {"Yes/No, Return takes the default", MessageButtons::YesNo,
         [](QWidget* b) { Press(b, Qt::Key_Return); }, kAnswerYes},
        {"Yes/No, Escape", MessageButtons::YesNo, [](QWidget* b) { Press(b, Qt::Key_Escape); },
         kAnswerNo},
        {"Yes/No, close box", MessageButtons::YesNo, [](QWidget* b) { b->close(); }, kAnswerNo},
    };
    QtPlatform platform;
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Runs inside the box's own event loop, once the box is up.
        QTimer::singleShot(0, [&c] { c.answer(QApplication::activeModalWidget()); });
        EXPECT_EQ(platform.ShowMessage("Add credit?", "Quibo", c.buttons), c.expected);
    }
}

// A lettered message is shown in the player's language with its values in
// the translation's places, its button lettered too, each Khmer run of the
// box as high in ink as any Khmer line the game letters; without a
// translation, in English.
TEST(QtPlatform, ALetteredMessageIsShownInThePlayersLanguage) {
    const LetteredMessage message{"The credit could not be saved to %1: %2.",
                                  {"/tmp/q/quibo.sav", "No space left on device"}};
    QtPlatform platform;
    int khmerRuns = 0;
    auto shown = [&] {
        QStringList words;
        QTimer::singleShot(0, [&words, &khmerRuns] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                words = {box->text(), box->button(QMessageBox::Ok)->text()};
                testing::TextRecorder recorder(box->size());
                box->render(&recorder);
                for (const testing::DrawnText& text : recorder.texts)
                    if (testing::HasKhmerLetter(text.text)) {
                        ++khmerRuns;
                        EXPECT_GE(testing::InkHeight(text), kLeastKhmerInk)
                            << text.text.toStdString();
                    }
            }
            QApplication::activeModalWidget()->close();
        });
        platform.ShowLettered(message, "Quibo", MessageButtons::Ok);
        return words;
    };
    EXPECT_EQ(shown(), QStringList({"The credit could not be saved to /tmp/q/quibo.sav: No space "
                                    "left on device.",
                                    "OK"}));
    ASSERT_TRUE(InstallLettering(*QCoreApplication::instance(), Lettering::Khmer));
    EXPECT_EQ(shown(), QStringList({QString::fromUtf8("មិនអាចរក្សាទុកក្រេឌីតទៅ /tmp/q/quibo.sav "
                                                      "បានទេ៖ No space left on device។"),
                                    QString::fromUtf8("យល់ព្រម")}));
    EXPECT_GE(khmerRuns, 2) << "the text and the button";
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

}  // namespace
}  // namespace quibo
