#include "ui/game_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>

#include "storage/start_up.h"

namespace quibo {
namespace {

class QuietPlatform : public Platform {
public:
    double SecondsSinceMidnight() override { return 0; }
    void ReseedFromTimeOfDay() override {}
    double NextFraction() override { return 0.5; }
    int ShowMessage(std::string_view, std::string_view, MessageButtons) override {
        return kAnswerNo;
    }
    void EndProgram() override {}
};

bool AnyNonBlack(const QImage& image, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) != Qt::black) return true;
    return false;
}

TEST(GameWindow, DeliversKeysToTheEngineAndPaintsTheModel) {
    QuietPlatform platform;
    Machine machine;
    machine.platform = &platform;
    RunStartUp(machine);
    GameWindow window(machine);
    window.show();

    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QCoreApplication::sendEvent(&window, &space);
    EXPECT_EQ(machine.state.stake, 1);
    EXPECT_EQ(machine.state.credit, kFreshCredit - 1);

    const QImage image = window.grab().toImage();
    ASSERT_EQ(image.size(), QSize(781, 600));
    // The bottom pay-table row, " 7 BETTER", and the empty band below the table.
    EXPECT_TRUE(AnyNonBlack(image, QRect(45, 232, 100, 17)));
    EXPECT_FALSE(AnyNonBlack(image, QRect(45, 262, 100, 17)));
}

}  // namespace
}  // namespace quibo
