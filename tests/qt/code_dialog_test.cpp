/*
 * Tests the operator code dialog that F10 brings up in place of the game window. The right code
 * followed by an amount adds that amount to the credit. Closing the dialog any way leaves the
 * credit unchanged. Three wrong codes lock the codes out until the journal's clock passes the
 * lockout. Each test builds its own TestMachine and GameWindow, so no state carries between them.
 */
#include "ui/code_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <utility>

#include "qt_test_helpers.h"
#include "test_machine.h"
#include "ui/game_window.h"

namespace quibo {
namespace {

using testing::TestMachine;

// Returns the first push button whose text matches exactly, or nullptr; callers assert on the
// result or pass it straight to QTest.
QPushButton* ButtonCaptioned(QWidget* dialog, const QString& caption) {
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->text() == caption) return b;
    return nullptr;
}

// F10 on the game window; the dialog that comes up instead of it.
QWidget* OpenDialog(GameWindow& window) {
    // The game window must be hidden while the dialog is up; this is checked here so every test
    // gets it.
    QWidget* dialog = testing::OpenOperatorDialog(window);
    EXPECT_FALSE(window.isVisible());
    return dialog;
}

TEST(CodeDialog, CodeThenAmountAddsCredit) {
    TestMachine t;
    GameWindow window(t.m);
    const Whole credit = t.m.state.credit;
    QWidget* dialog = OpenDialog(window);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->size(), QSize(261, 90));
    auto* entry = qobject_cast<QLineEdit*>(dialog->focusWidget());
    ASSERT_NE(entry, nullptr);

    // The code is typed in Password echo; Return in the entry moves focus to Ok, and Return on Ok
    // submits the code.
    QTest::keyClicks(entry, "472906");
    EXPECT_EQ(entry->text(), "472906");
    EXPECT_EQ(entry->echoMode(), QLineEdit::Password);
    QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    QPushButton* ok = ButtonCaptioned(dialog, "Ok");
    ASSERT_EQ(dialog->focusWidget(), ok);
    QTest::keyClick(ok, Qt::Key_Return);

    // Once the code is taken, focus comes back to the same entry, now in Normal echo, for the
    // amount.
    ASSERT_EQ(dialog->focusWidget(), entry);
    QTest::keyClicks(entry, "250");
    EXPECT_EQ(entry->text(), "250");
    EXPECT_EQ(entry->echoMode(), QLineEdit::Normal);
    QTest::mouseClick(ok, Qt::LeftButton);

    EXPECT_EQ(t.m.state.credit, credit + 250);
    EXPECT_EQ(At(t.m.screen, Elem::LabelM).caption, NumberText(credit + 250));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(window.isVisible());
}

TEST(CodeDialog, EveryWayOutLeavesTheCreditAlone) {
    // Each way out runs on a fresh machine and window, so a failure in one cannot mask another.
    const std::pair<const char*, std::function<void(QWidget*)>> ways[] = {
        {"close box", [](QWidget* d) { d->close(); }},
        {"Escape", [](QWidget* d) { QTest::keyClick(d->focusWidget(), Qt::Key_Escape); }},
        {"Cancel",
         [](QWidget* d) { QTest::mouseClick(ButtonCaptioned(d, "Cancel"), Qt::LeftButton); }},
    };
    for (const auto& [what, leave] : ways) {
        SCOPED_TRACE(what);
        TestMachine t;
        GameWindow window(t.m);
        const Whole credit = t.m.state.credit;
        QWidget* dialog = OpenDialog(window);
        ASSERT_NE(dialog, nullptr);
        leave(dialog);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(t.m.state.credit, credit);
    }
}

// Three wrong codes lock the codes out: a fourth, even the right one, never
// reaches the machine until the wait on the journal's clock is over.
TEST(CodeDialog, ThreeWrongCodesLockTheCodesOutForAWhile) {
    TestMachine t;
    // The journal's clock reads `now` through the lambda, so the test moves time just by adding to
    // `now`.
    JournalTime now = 1'000'000'000;
    Journal journal;
    journal.clock = [&now] { return now; };
    GameWindow window(t.m, std::move(journal));
    QWidget* dialog = OpenDialog(window);
    ASSERT_NE(dialog, nullptr);
    auto* entry = qobject_cast<QLineEdit*>(dialog->focusWidget());
    ASSERT_NE(entry, nullptr);
    QPushButton* ok = ButtonCaptioned(dialog, "Ok");
    auto check = [&](const char* code) {
        QTest::keyClicks(entry, code);
        QTest::keyClick(entry, Qt::Key_Return);
        QTest::keyClick(ok, Qt::Key_Return);
    };
    for (const char* wrong : {"1", "22", "333"})
        check(wrong);
    check("472906");
    // dialogStage staying 0 shows the right code was refused while locked.
    EXPECT_EQ(t.m.state.dialogStage, 0) << "refused while locked";
    bool shown = false;
    for (QLabel* label : dialog->findChildren<QLabel*>())
        shown = shown || (label->isVisible() && label->text().contains("30 s"));
    EXPECT_TRUE(shown) << "the wait is shown";
    // Once kFirstLockout has passed, pressing Ok again without typing moves the dialog to stage 1.
    now += kFirstLockout;
    QTest::keyClick(ok, Qt::Key_Return);
    EXPECT_EQ(t.m.state.dialogStage, 1) << "taken once the wait is over";
}

}  // namespace
}  // namespace quibo
