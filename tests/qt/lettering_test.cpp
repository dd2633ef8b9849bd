// The lettering in each language: the help page fits the canvas whatever its
// words, and the chosen language is kept with the player's settings.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QSettings>
#include <QTranslator>

#include "ui/help_page.h"
#include "ui/lettering.h"
#include "ui/player_settings.h"
#include "ui/screen_painter.h"

namespace quibo {
namespace {

// The translation is taken out again, so that the other cases stay in English.
class InLettering {
public:
    explicit InLettering(Lettering lettering) {
        EXPECT_TRUE(InstallLettering(*QCoreApplication::instance(), lettering));
    }
    ~InLettering() {
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
};

// Drawn on a page twice the canvas's height at 1x, the text must end within
// the canvas: below it there is only the background.
TEST(HelpPageLettering, TheWholePageFitsTheCanvasInEachLanguage) {
    QString english;
    for (Lettering lettering : {Lettering::English, Lettering::Khmer}) {
        SCOPED_TRACE(LetteringCode(lettering));
        InLettering chosen(lettering);
        if (lettering == Lettering::English)
            english = HelpPageHtml();
        else
            EXPECT_NE(HelpPageHtml(), english) << "the page is not translated";
        HelpPage page(nullptr);
        page.resize(kCanvasPixelsWide, 2 * kCanvasPixelsHigh);
        const QImage image = page.grab().toImage();
        const QColor background = image.pixelColor(0, 0);
        int inkBelow = 0;
        for (int y = kCanvasPixelsHigh; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) != background) ++inkBelow;
        EXPECT_EQ(inkBelow, 0);
        int ink = 0;
        for (int y = 0; y < kCanvasPixelsHigh; ++y)
            if (image.pixelColor(kCanvasPixelsWide / 4, y) != background) ++ink;
        EXPECT_GT(ink, 0) << "nothing drawn";
    }
}

TEST(PlayerSettings, TheLetteringIsKeptAndAnUnknownOneReadsAsEnglish) {
    SaveLettering(Lettering::Khmer);
    EXPECT_EQ(LoadLettering(), Lettering::Khmer);
    SaveLettering(Lettering::English);
    EXPECT_EQ(LoadLettering(), Lettering::English);
    QSettings("quibo", "player").setValue("lettering/language", "xx");
    EXPECT_EQ(LoadLettering(), Lettering::English);
}

}  // namespace
}  // namespace quibo
