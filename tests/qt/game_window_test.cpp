#include "ui/game_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QTimer>

#include "storage/save_file.h"
#include "test_machine.h"
#include "ui/qt_platform.h"

namespace quibo {
namespace {

using testing::TestMachine;

bool AnyNonBlack(const QImage& image, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) != Qt::black) return true;
    return false;
}

TEST(GameWindow, DeliversKeysToTheEngineAndPaintsTheModel) {
    TestMachine t;
    GameWindow window(t.m);
    window.show();

    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QCoreApplication::sendEvent(&window, &space);
    EXPECT_EQ(t.m.state.stake, 1);
    EXPECT_EQ(t.m.state.credit, kFreshCredit - 1);

    const QImage image = window.grab().toImage();
    ASSERT_EQ(image.size(), QSize(kCanvasPixelsWide, kCanvasPixelsHigh));
    // The bottom pay-table row, " 7 BETTER", and the empty band below the table.
    EXPECT_TRUE(AnyNonBlack(image, QRect(45, 232, 100, 17)));
    EXPECT_FALSE(AnyNonBlack(image, QRect(45, 262, 100, 17)));
}

TEST(GameWindow, TickWhileAMessageBoxIsOpenIsDropped) {
    TestMachine t;
    GameWindow window(t.m);
    const double before = t.m.state.blinkCounter;
    QtPlatform boxes;
    // Runs inside the box's event loop, as the window's timer would.
    QTimer::singleShot(0, [&] {
        window.Tick();
        EXPECT_EQ(t.m.state.blinkCounter, before);
        QApplication::activeModalWidget()->close();
    });
    boxes.ShowMessage("Wait", "Inform", MessageButtons::Ok);
    window.Tick();
    EXPECT_EQ(t.m.state.blinkCounter, before + 0.5);
}

TEST(GameWindow, CloseBoxSavesAndQuits) {
    TestMachine t;
    GameWindow window(t.m);
    window.show();
    window.close();
    EXPECT_TRUE(t.m.ended);
    EXPECT_TRUE(SaveFileLength(t.m).has_value());
}

}  // namespace
}  // namespace quibo
