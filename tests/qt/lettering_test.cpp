// The lettering in each language: the help page and the strategy chart fit
// the canvas, each button's word its cap and each line of the meters page its
// columns, whatever their words, and the chosen language is kept with the
// player's settings.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QTranslator>
#include <functional>
#include <memory>
#include <set>

#include "core/game_state.h"
#include "core/hand_class.h"
#include "ui/chart_page.h"
#include "ui/help_page.h"
#include "ui/lettering.h"
#include "ui/meter_lines.h"
#include "ui/overlay_style.h"
#include "ui/panel_painter.h"
#include "ui/player_settings.h"
#include "ui/recall_page.h"
#include "ui/screen_painter.h"
#include "ui/trainer_panel.h"

#include "journaled_window.h"
#include "lettering_limits.h"
#include "text_recorder.h"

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

// Drawn on a page twice the canvas's height at 1x, each page of the text must
// end within the canvas: below it there is only the background. The strategy
// chart is drawn for each run of stakes that has a chart of its own.
TEST(OverlayPageLettering, EveryPageFitsTheCanvasInEachLanguage) {
    struct Page {
        const char* name;
        std::function<QString()> html;
        std::function<std::unique_ptr<OverlayPage>()> make;
    };
    auto chart = [](int stake) {
        return Page{"chart", [stake] { return ChartPageHtml(stake); },
                    [stake] {
                        auto page = std::make_unique<ChartPage>(nullptr);
                        page->Open(stake);
                        return page;
                    }};
    };
    // The player's own keys make the help page its longest.
    const KeyMap keys = ReadKeyMap({{"hold1", "Q Keypad7"}, {"statistics", "G"}, {"drill", "P"}});
    const Page pages[] = {{"help", [&keys] { return HelpPageHtml(keys); },
                           [&keys] { return std::make_unique<HelpPage>(nullptr, keys); }},
                          chart(1),
                          chart(15),
                          chart(kStakeLimit)};
    for (const Page& page : pages) {
        QString english;
        for (Lettering lettering : {Lettering::English, Lettering::Khmer}) {
            SCOPED_TRACE(std::string(page.name) + " " + LetteringCode(lettering));
            InLettering chosen(lettering);
            if (lettering == Lettering::English)
                english = page.html();
            else
                EXPECT_NE(page.html(), english) << "the page is not translated";
            const std::unique_ptr<OverlayPage> widget = page.make();
            widget->resize(kCanvasPixelsWide, 2 * kCanvasPixelsHigh);
            for (int shown = 0; shown < widget->PageCount(); ++shown) {
                SCOPED_TRACE("page " + std::to_string(shown + 1));
                if (shown > 0) {
                    ASSERT_TRUE(widget->TurnPage(1));
                }
                const QImage image = widget->grab().toImage();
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
            EXPECT_FALSE(widget->TurnPage(1)) << "a page past the last";
        }
    }
}

// Every Khmer line the window letters at 1x, on the screen and over it:
// the help page and the strategy chart, page by page; the recall pages at
// each step of a game, the meters and the events; the statistics page; the
// trainer's panel on a dealt hand and its drill. Each run of text is drawn
// again alone in its font and scale, and its ink measured.
TEST(KhmerLettering, EveryLineTheWindowLettersReadsAtOneTimes) {
    InLettering chosen(Lettering::Khmer);
    SaveTrainerMode(TrainerMode::Coach);
    testing::JournaledWindow w;
    GameWindow& window = *w.window;
    w.PlayHand();
    w.PlayHand();
    window.FlushJournal();
    struct View {
        const char* name;
        std::vector<Qt::Key> opening;
        Qt::Key turning;  // each press shows the next page or step, up to kTurns
        Qt::Key closing;
        bool trainerWorks = false;  // the trainer's panel speaks once it has worked it out
    };
    constexpr int kTurns = 12;
    constexpr Qt::Key kNone = Qt::Key_unknown;
    const View views[] = {
        {"help", {Qt::Key_F1}, Qt::Key_Right, Qt::Key_Home},
        {"chart", {Qt::Key_F1, Qt::Key_F1}, Qt::Key_Right, Qt::Key_Home},
        {"recall", {Qt::Key_F2}, Qt::Key_Right, Qt::Key_Home},
        {"the older game, the meters and the events", {Qt::Key_F2}, Qt::Key_Down, Qt::Key_Home},
        {"statistics", {Qt::Key_S}, kNone, Qt::Key_Home},
        {"drill", {Qt::Key_D}, Qt::Key_Return, Qt::Key_D},
        {"the trainer on a dealt hand", {Qt::Key_Space, Qt::Key_Return}, kNone, kNone, true}};
    std::set<QString> told;
    int khmerRuns = 0;
    auto measure = [&] {
        testing::TextRecorder recorder(window.size());
        window.render(&recorder);
        for (const testing::DrawnText& text : recorder.texts) {
            if (!testing::HasKhmerLetter(text.text) || !told.insert(text.text).second) continue;
            ++khmerRuns;
            EXPECT_GE(testing::InkHeight(text), kLeastKhmerInk)
                << text.text.toStdString() << " in " << text.font.pixelSize() << " px";
        }
    };
    TrainerPanel& panel = testing::PanelOf(window);
    for (const View& view : views) {
        SCOPED_TRACE(view.name);
        const QString trainerSaid = panel.accessibleDescription();
        for (Qt::Key key : view.opening)
            testing::SendKey(window, key);
        testing::Ticks(window, 60);
        // The trainer works its hold out away from the window's thread.
        const QDeadlineTimer deadline(20000);
        while (view.trainerWorks && panel.accessibleDescription() == trainerSaid &&
               !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        measure();
        for (int turn = 0; view.turning != kNone && turn < kTurns; ++turn) {
            testing::SendKey(window, view.turning);
            measure();
        }
        if (view.closing != kNone) testing::SendKey(window, view.closing);
    }
    EXPECT_GT(khmerRuns, 150) << "the views were not lettered in Khmer";
    SaveTrainerMode(TrainerMode::Off);
}

// A button drawn lit at 1x with a margin round it.
QImage ButtonImage(const PanelButton& button, const PanelLook& look, const QRectF& box) {
    QImage image(box.size().toSize() + QSize(2 * box.left(), 2 * box.top()),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintPanelButton(painter, box, button, look, true, false);
    return image;
}

bool Differ(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) + std::abs(a.alpha() - b.alpha()) >=
           24;
}

// Every word a button reads, in every language: where it differs from the
// same cap drawn without a word is the word's ink, which must lie inside the
// word's place above the key hint, clear of its edges (a word cut off there
// would reach them).
TEST(ButtonPanelLettering, EveryWordFitsItsCapInEachLanguage) {
    PanelLook offer, guess, muted, coach, tutor, silent, held;
    offer.mode = PanelMode::Offer;
    guess.mode = PanelMode::Guess;
    muted.muted = true;
    coach.trainer = TrainerMode::Coach;
    tutor.trainer = TrainerMode::Tutor;
    silent.voice = VoiceLook::Silent;
    held.held.fill(true);
    for (Lettering lettering : {Lettering::English, Lettering::Khmer}) {
        InLettering chosen(lettering);
        for (const PanelButton& button : kPanelButtons)
            for (const PanelLook& look :
                 {PanelLook{}, offer, guess, muted, coach, tutor, silent, held}) {
                const QString word = PanelWord(button, look);
                SCOPED_TRACE(LetteringCode(lettering) + " " + word.toStdString());
                if (lettering == Lettering::Khmer) {
                    EXPECT_GE(word.front().unicode(), 0x80) << "not translated";
                }
                PanelButton blank = button;
                for (PanelLabel& label : blank.labels)
                    label.text = label.text ? "" : nullptr;
                const QRectF box(QPointF(10, 10), button.place.size());
                const QImage drawn = ButtonImage(button, look, box);
                const QImage bare = ButtonImage(blank, look, box);
                const QRectF room = PanelLabelArea(box).adjusted(1, 1, -1, -1);
                int ink = 0, outside = 0, top = drawn.height(), bottom = -1;
                for (int y = 0; y < drawn.height(); ++y)
                    for (int x = 0; x < drawn.width(); ++x) {
                        if (!Differ(drawn.pixelColor(x, y), bare.pixelColor(x, y))) continue;
                        ++ink;
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                        if (!room.contains(QPointF(x + 0.5, y + 0.5))) ++outside;
                    }
                EXPECT_GT(ink, 0) << "no word drawn";
                EXPECT_EQ(outside, 0);
                if (lettering == Lettering::Khmer) {
                    EXPECT_GE(bottom - top + 1, kLeastKhmerInk) << "Khmer too small to read";
                }
            }
    }
}

// The pay table's hand names in Khmer: each reads (its ink at least the
// least height) and keeps inside its row, off the table's frame and the
// rows beside it.
TEST(PayTableLettering, EveryHandNameReadsAndKeepsToItsRowInKhmer) {
    InLettering chosen(Lettering::Khmer);
    for (int row = 1; row <= kPayRowCount; ++row) {
        SCOPED_TRACE(row);
        // The row's name alone on the screen: any ink is its own.
        const Elem id = RowNameElem(row);
        Screen screen = CreateScreen();
        for (Element& e : screen.elements)
            e.visible = false;
        At(screen, id).visible = true;
        QImage image(kCanvasPixelsWide, kCanvasPixelsHigh, QImage::Format_RGB32);
        QPainter painter(&image);
        PaintScreen(painter, screen, ScreenFit{1, {}},
                    QRectF(0, 0, kCanvasPixelsWide, kCanvasPixelsHigh), 1);
        painter.end();
        const QRect box = DrawnRect(id, At(screen, id)).toRect();
        int top = box.bottom() + 1, bottom = box.top() - 1;
        for (int y = box.top() - 3; y <= box.bottom() + 3; ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (Differ(image.pixelColor(x, y), Qt::black)) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        EXPECT_GE(bottom - top + 1, kLeastKhmerInk) << "Khmer too small to read";
        EXPECT_GT(top, box.top()) << "the name reaches the row above";
        EXPECT_LT(bottom, box.bottom()) << "the name reaches the row below";
    }
}

// Meters as large as a long life at the machine makes them.
Meters LargeMeters() {
    Meters m;
    m.games = m.gamesThisRun = m.runs = m.doubleUpsWon = m.doubleUpsLost = 999'999'999;
    m.bonusHits = m.nPoolHits = m.wPoolHits = 999'999'999;
    m.rowWins.fill(999'999'999);
    m.staked = m.won = m.collected = m.bonuses = m.nPoolPaid = m.wPoolPaid = 99'999'999'999;
    m.doubleUpWonAmount = m.doubleUpLostAmount = m.operatorCredit = 99'999'999'999;
    m.timePlayed = 99'999'999'999;
    m.grade = {999'999'999, 999'999'999, 999'999'999, 1e11, 1e11, 99'999'999'999.99};
    return m;
}

// Each name ends before its value's column, with room between, each value
// within its half of the canvas and every line above its foot.
TEST(MetersPageLettering, EveryLineFitsItsColumnsInEachLanguage) {
    constexpr double kGap = 8;
    const QFontMetricsF metrics(OverlayFont(kRecallLetterPixels));
    std::vector<MeterLine> english;
    for (Lettering lettering : {Lettering::English, Lettering::Khmer}) {
        InLettering chosen(lettering);
        const std::vector<MeterLine> lines = MeterLines(LargeMeters());
        if (lettering == Lettering::English) english = lines;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const MeterLine& line = lines[i];
            SCOPED_TRACE(LetteringCode(lettering) + " " + line.name.toStdString());
            if (lettering == Lettering::Khmer) {
                EXPECT_NE(line.name, english[i].name) << "not translated";
            }
            const MeterPlace place = PlaceOfMeterLine(i, lines.size());
            EXPECT_LE(place.nameLeft + metrics.horizontalAdvance(line.name) + kGap,
                      place.valueLeft);
            EXPECT_LE(place.valueLeft + metrics.horizontalAdvance(line.value), place.columnRight);
            EXPECT_LE(place.baseline + metrics.descent(), kCanvasPixelsHigh);
        }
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
