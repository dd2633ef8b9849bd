// The pictures checked by their pixels: colours by suit, the pips of each
// rank, rounded corners, stretching, and text kept inside its box.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QTranslator>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/art/pictures.h"
#include "ui/lettering.h"
#include "ui/screen_painter.h"

#include "lettering_limits.h"

namespace quibo::art {
namespace {

using quibo::Elem;
using quibo::Screen;

// Text outlines need the font database, and so an application object.
class QtEnvironment : public testing::Environment {
public:
    // Offscreen is chosen only when the platform is unset, so the tests need no display but a
    // caller's own choice stands. The application object comes first, since rendering text needs
    // the font database.
    void SetUp() override {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
    // The application is destroyed once, after every test has run.
    void TearDown() override { app_.reset(); }

private:
    // QGuiApplication keeps references to argc and argv, so both live here as members for as long
    // as the application object.
    int argc_ = 1;
    // Eight letters and the terminator fill the nine characters. A writable array is used because
    // argv has the type char**.
    char name_[9] = "art_test";
    // The null entry ends argv, as argv conventionally ends.
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};

// Registering the environment during static initialization makes its SetUp run before any test.
// gtest takes ownership of the new object; the variable exists only to make the call.
[[maybe_unused]] testing::Environment* const kQt =
    testing::AddGlobalTestEnvironment(new QtEnvironment);

// The size a card is drawn at on the screen; tests double it for finer pips and halve its width to
// squeeze a card.
const QSize kCardScreenSize(146, 133);

using PixelTest = std::function<bool(QColor)>;

// Only fully opaque pixels count, so antialiased edges are ignored. For example, (200, 40, 40,
// 255) is red, but the same colour at alpha 128 is not.
bool IsRed(QColor c) {
    return c.alpha() == 255 && c.red() > 150 && c.green() < 90 && c.blue() < 90;
}
// Any opaque pixel whose brightest channel is under 70 counts as black, so dark grey counts too.
bool IsBlack(QColor c) {
    return c.alpha() == 255 && std::max({c.red(), c.green(), c.blue()}) < 70;
}
// Even a faint antialiased edge counts, so this measures the whole footprint of a shape.
bool IsOpaque(QColor c) {
    return c.alpha() > 0;
}

// The image is converted to ARGB32 so that pixelColor reads alpha the same way, whatever format
// RenderPicture returns.
QImage Render(Picture picture, QSize size) {
    return RenderPicture(picture, size).convertToFormat(QImage::Format_ARGB32);
}

// A default QRect is null and stands for the whole image. The bounds are inclusive through
// bottom() and right(), and a given area must lie inside the image.
int Count(const QImage& image, const PixelTest& test, QRect area = {}) {
    if (area.isNull()) area = image.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(image.pixelColor(x, y))) ++n;
    return n;
}

// Separate blobs of matching pixels outside the two corner indices.
int Blobs(const QImage& image, const PixelTest& test) {
    // The top-left index takes 17/85 of the width and 28/97 of the height, rounded down: at
    // 292x266 that is 58x76. The bottom-right index is the same box mirrored.
    const int w = image.width(), h = image.height();
    const QRect topIndex(0, 0, w * 17 / 85, h * 28 / 97);
    const QRect bottomIndex(w - topIndex.width(), h - topIndex.height(), topIndex.width(),
                            topIndex.height());
    // seen marks pixels already given to a blob, so each pixel starts or joins at most one.
    std::vector<bool> seen(w * h, false);
    auto wanted = [&](int x, int y) {
        // The bounds are checked first, so seen is never indexed outside the image.
        return x >= 0 && y >= 0 && x < w && y < h && !seen[y * w + x] && !topIndex.contains(x, y) &&
               !bottomIndex.contains(x, y) && test(image.pixelColor(x, y));
    };
    int blobs = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!wanted(x, y)) continue;
            // Each unseen matching pixel starts a new blob; the fill below then marks its whole
            // component so it is not counted again.
            ++blobs;
            // An explicit stack is used instead of recursion, so a large blob cannot exhaust the
            // call stack.
            std::vector<QPoint> stack{{x, y}};
            seen[y * w + x] = true;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                // Only the four direct neighbours join a blob, so pips that touch just at a
                // diagonal stay separate.
                for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    if (!wanted(q.x(), q.y())) continue;
                    // A pixel is marked when it is pushed rather than when it is popped, so it
                    // enters the stack only once.
                    seen[q.y() * w + q.x()] = true;
                    stack.push_back(q);
                }
            }
        }
    }
    return blobs;
}

TEST(CardArt, EachNumberCardHasItsRanksPipsInItsSuitsColourOnly) {
    // Suits 0 and 1 (cards 1 to 26) are black, and suits 2 and 3 are red. Ranks 11 to 13 are faces
    // and are skipped.
    for (int suit = 0; suit < 4; ++suit) {
        const bool red = suit >= 2;
        const PixelTest ink = red ? PixelTest(IsRed) : PixelTest(IsBlack);
        const PixelTest other = red ? PixelTest(IsBlack) : PixelTest(IsRed);
        for (int rank = 1; rank <= 10; ++rank) {
            // For example, suit 2 and rank 5 give card 31.
            const int card = suit * 13 + rank;
            SCOPED_TRACE(testing::Message() << "card " << card);
            // Twice the screen size keeps neighbouring pips apart.
            const QImage image = Render(Picture::Card(card), kCardScreenSize * 2);
            // Outside the indices an ace shows one blob and a ten shows ten. The other colour is
            // checked over the whole image, indices included.
            EXPECT_EQ(Blobs(image, ink), rank);
            EXPECT_EQ(Count(image, other), 0);
        }
    }
}

TEST(CardArt, OnlyAnAceFillsTheMiddleOfTheCard) {
    struct Case {
        int card;
        double least, most;  // the share of the middle ninth in the suit's colour
    };
    // Cards 1 and 40 are aces, with a filled middle. Card 28 is a two, with nothing in the middle.
    // Cards 16 and 31 are a three and a five, whose middle pip takes between 2% and 20% of the
    // middle.
    for (Case c : {Case{1, 0.3, 1}, Case{40, 0.3, 1}, Case{28, 0, 0}, Case{16, 0.02, 0.2},
                   Case{31, 0.02, 0.2}}) {
        SCOPED_TRACE(testing::Message() << "card " << c.card);
        const QImage image = Render(Picture::Card(c.card), kCardScreenSize);
        const QRect middle(image.width() / 3, image.height() / 3, image.width() / 3,
                           image.height() / 3);
        // Cards above 26 belong to the red suits, matching the colour split in the test above.
        const int inked = Count(image, c.card > 26 ? PixelTest(IsRed) : PixelTest(IsBlack), middle);
        const double share = double(inked) / (middle.width() * middle.height());
        EXPECT_GE(share, c.least);
        EXPECT_LE(share, c.most);
    }
}

TEST(CardArt, CardsHaveRoundedTransparentCorners) {
    for (Picture picture : {Picture::Card(1), Picture::Card(52), Picture(PictureKind::Joker),
                            Picture(PictureKind::CoverBlue), Picture(PictureKind::CoverRed)}) {
        const QImage image = Render(picture, kCardScreenSize);
        // r and b are the coordinates of the last column and the last row.
        const int r = image.width() - 1, b = image.height() - 1;
        for (QPoint corner : {QPoint(0, 0), QPoint(r, 0), QPoint(0, b), QPoint(r, b)})
            EXPECT_EQ(image.pixelColor(corner).alpha(), 0) << corner.x() << "," << corner.y();
        EXPECT_EQ(image.pixelColor(r / 2, b / 2).alpha(), 255);
    }
}

TEST(CardArt, ANarrowedCardIsSqueezedNotCropped) {
    const int full = Count(Render(Picture::Card(12), kCardScreenSize), IsOpaque);
    // Card 12 is drawn at half its width.
    const QImage narrow = Render(Picture::Card(12), QSize(73, 133));
    // Squeezing halves the opaque area to within 0.02 of half; cropping would also lose an edge,
    // which the strips below check.
    EXPECT_NEAR(double(Count(narrow, IsOpaque)) / full, 0.5, 0.02);
    // Both sides of the card are still there.
    EXPECT_GT(Count(narrow, IsOpaque, QRect(0, 0, 3, 133)), 100);
    // Each 3-pixel strip holds 399 pixels; more than 100 opaque ones show that the card's edge is
    // still drawn there.
    EXPECT_GT(Count(narrow, IsOpaque, QRect(70, 0, 3, 133)), 100);
}

TEST(CardArt, AFaceOutsideTheDeckDrawsNothing) {
    // Card numbers outside 1 to 52 must leave the image fully transparent.
    for (int card : {0, 53}) {
        EXPECT_EQ(Count(Render(Picture::Card(card), kCardScreenSize), IsOpaque), 0) << card;
    }
}

TEST(PanelArt, RedPanelsAreMostlyRedAndDarkOnesMostlyBlack) {
    struct Case {
        PictureKind kind;
        bool red;
    };
    for (Case c : {Case{PictureKind::WPoolDark, false}, Case{PictureKind::WPoolRed, true},
                   Case{PictureKind::NPoolDark, false}, Case{PictureKind::NPoolRed, true}}) {
        const QImage image = Render(c.kind, QSize(335, 117));
        // More than half of the pixels must be in the panel's colour; int(c.kind) names the
        // failing panel.
        const int mostly = image.width() * image.height() / 2;
        EXPECT_GT(Count(image, c.red ? PixelTest(IsRed) : PixelTest(IsBlack)), mostly)
            << int(c.kind);
    }
}

// The message's letters lit, and none on the picture's edge: nothing clipped.
void ExpectMessageInsideItsBox(PictureKind kind, QSize size) {
    // Lit means opaque with some channel above 120: the letters, not the dark ground.
    auto lit = [](QColor c) {
        return c.alpha() == 255 && std::max({c.red(), c.green(), c.blue()}) > 120;
    };
    SCOPED_TRACE(testing::Message() << int(kind) << " at " << size.width() << "x" << size.height());
    const QImage image = Render(kind, size);
    const int w = size.width(), h = size.height();
    EXPECT_GT(Count(image, lit), 0);
    // The four one-pixel borders are summed. Corner pixels are counted twice, which is harmless
    // because only zero passes.
    EXPECT_EQ(Count(image, lit, QRect(0, 0, w, 1)) + Count(image, lit, QRect(0, h - 1, w, 1)) +
                  Count(image, lit, QRect(0, 0, 1, h)) + Count(image, lit, QRect(w - 1, 0, 1, h)),
              0);
}

TEST(MessageArt, TextStaysInsideItsBoxHoweverLong) {
    for (PictureKind kind :
         {PictureKind::PromptSpace, PictureKind::PromptEnter, PictureKind::PromptHold,
          PictureKind::PromptDoubleUp, PictureKind::PromptBigSmall, PictureKind::PromptBackspace,
          PictureKind::PromptDrawFirst, PictureKind::Thank, PictureKind::GoodLuck,
          PictureKind::Signature})
        for (QSize size : {QSize(307, 19), QSize(105, 16), QSize(43, 13)})
            ExpectMessageInsideItsBox(kind, size);
}

// The rows from the highest inked pixel to the lowest, on the message's
// black: any pixel the letters visibly lighten.
int InkHeight(const QImage& image) {
    // With no inked pixel, top stays at the height and bottom at -1, so the result is minus the
    // height and fails any minimum.
    int top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A channel of 40 or less is taken as the message's black background.
            if (std::max({c.red(), c.green(), c.blue()}) <= 40) continue;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    return bottom - top + 1;
}

// Khmer letters reach above the capitals and below the line: at the size the
// screen draws each message at 1x, they must still keep off its edges.
TEST(MessageArt, KhmerTextStaysInsideItsBoxOnTheScreen) {
    // The font, the installed lettering and a translated "Thanks" are checked first, so a pass
    // means Khmer was actually drawn.
    ASSERT_TRUE(QFontDatabase::families().contains("Khmer OS System"))
        << "the Khmer font (fonts-khmeros) is missing";
    ASSERT_TRUE(InstallLettering(*QCoreApplication::instance(), Lettering::Khmer));
    ASSERT_NE(QCoreApplication::translate("Prompts", "Thanks"), "Thanks");
    const Screen screen = CreateScreen();
    // Elem::P_135 appears twice because the double-up and draw-first prompts share that element's
    // box.
    const std::pair<Elem, PictureKind> messages[] = {{Elem::Space, PictureKind::PromptSpace},
                                                     {Elem::enter, PictureKind::PromptEnter},
                                                     {Elem::holdcard, PictureKind::PromptHold},
                                                     {Elem::P_135, PictureKind::PromptDoubleUp},
                                                     {Elem::BigSmall, PictureKind::PromptBigSmall},
                                                     {Elem::bkspace, PictureKind::PromptBackspace},
                                                     {Elem::P_135, PictureKind::PromptDrawFirst},
                                                     {Elem::thank, PictureKind::Thank},
                                                     {Elem::goodluck, PictureKind::GoodLuck},
                                                     {Elem::kol, PictureKind::Signature}};
    for (auto [id, kind] : messages) {
        // The size is the element's drawn rectangle on a freshly created screen, that is, at 1x.
        const QSize size = DrawnRect(id, At(screen, id)).size().toSize();
        ExpectMessageInsideItsBox(kind, size);
        EXPECT_GE(InkHeight(Render(kind, size)), kLeastKhmerInk)
            << int(kind) << ": Khmer too small to read";
    }
    // Every translator that is a child of the application is removed, so later tests draw the
    // source text.
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>())
        QCoreApplication::removeTranslator(translator);
}

// Letters one of the panels' words as the Khmer lettering does and blanks
// the panels' others, so that a panel drawn through it shows that word alone.
class OneKhmerWord : public QTranslator {
public:
    OneKhmerWord(const QTranslator& khmer, std::string word)
        : khmer_(khmer), word_(std::move(word)) {}
    // Outside Panels it returns a null string, which QCoreApplication treats as no translation.
    // Other Panels words get a single space rather than nothing, so they vanish instead of falling
    // back to their English source.
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        if (std::string_view(context) != "Panels") return {};
        // source is compared by its contents through std::string's operator== against a const
        // char*.
        return source == word_ ? khmer_.translate(context, source, disambiguation, n)
                               : QStringLiteral(" ");
    }
    // Overridden to false: this translator loads no file, and its answers come from translate
    // alone.
    bool isEmpty() const override { return false; }

private:
    // This is a reference, so the Khmer translator must outlive this object; in the test both live
    // in the same body.
    const QTranslator& khmer_;
    std::string word_;
};

// The translator is installed for one render only, so the two translators are never active at
// once.
QImage RenderThrough(QTranslator& translator, PictureKind kind, QSize size) {
    QCoreApplication::installTranslator(&translator);
    QImage image = Render(kind, size);
    QCoreApplication::removeTranslator(&translator);
    return image;
}

// Each Khmer word of the pool and bonus panels, drawn at the panel's size on
// the screen at 1x: its ink, where the panel differs from one without it,
// is at least the least height.
TEST(PanelArt, EveryKhmerWordReadsOnTheScreen) {
    QTranslator khmer;
    // The Khmer messages are loaded from the application's resources under :/i18n.
    ASSERT_TRUE(khmer.load("quibo_km", ":/i18n"));
    const Screen screen = CreateScreen();
    struct Word {
        Elem panel;
        PictureKind kind;
        const char* word;
    };
    const Word words[] = {{Elem::W_Pool1, PictureKind::WPoolDark, "W-Up Pool"},
                          {Elem::W_Pool1, PictureKind::WPoolDark, "Taken when it reaches %1"},
                          {Elem::N_Pool2, PictureKind::NPoolRed, "N-Bonus"},
                          {Elem::N_Pool2, PictureKind::NPoolRed, "Taken when a win reaches %1"},
                          {Elem::BonusText, PictureKind::BonusPanel, "BONUS"},
                          {Elem::BonusText, PictureKind::BonusPanel, "No Joker"},
                          {Elem::BonusText, PictureKind::BonusPanel, "Bet"},
                          {Elem::BonusText, PictureKind::BonusPanel, "Credit"}};
    // The empty word matches no source, so this draws each panel with all its words blanked; this
    // is the baseline.
    OneKhmerWord none(khmer, "");
    for (const Word& w : words) {
        SCOPED_TRACE(w.word);
        // Without a Khmer entry the word would fall back to English, and the height measured would
        // not be Khmer.
        ASSERT_FALSE(khmer.translate("Panels", w.word).isEmpty()) << "not lettered in Khmer";
        OneKhmerWord one(khmer, w.word);
        const QSize size = DrawnRect(w.panel, At(screen, w.panel)).size().toSize();
        const QImage with = RenderThrough(one, w.kind, size);
        const QImage without = RenderThrough(none, w.kind, size);
        int top = size.height(), bottom = -1;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const QColor a = with.pixelColor(x, y), b = without.pixelColor(x, y);
                // A channel difference summing under 24 is treated as antialiasing noise, not as
                // part of the word.
                if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                        std::abs(a.blue() - b.blue()) <
                    24)
                    continue;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        // If the two images never differ, top and bottom stay unset and the height is negative,
        // which fails.
        EXPECT_GE(bottom - top + 1, kLeastKhmerInk) << "Khmer too small to read";
    }
}

TEST(PictureImages, RenderAtTheDevicePixelRatio) {
    // A ratio of 2 doubles the pixel size while the logical size stays 32x32.
    const QImage image = RenderPicture(PictureKind::Icon, QSize(32, 32), 2);
    EXPECT_EQ(image.size(), QSize(64, 64));
    EXPECT_EQ(image.deviceIndependentSize(), QSizeF(32, 32));
}

// The cache gives each request its own picture: no two cards, sizes or
// device ratios share an entry, and a budget smaller than the pictures asked
// for only costs renders, never a wrong picture.
TEST(PictureCache, GivesWhatRenderingGivesWhateverTheBudget) {
    struct Request {
        Picture picture;
        QSize size;
        qreal ratio;
    };
    // Each request differs from another in one key only: card 12 or 13, width 71 or 70, ratio 1 or
    // 1.5. This is how a cache keyed on too little would be caught.
    const std::vector<Request> requests = {
        {Picture::Card(12), {71, 96}, 1},  {Picture::Card(13), {71, 96}, 1},
        {Picture::Card(12), {70, 96}, 1},  {Picture::Card(12), {71, 96}, 1.5},
        {PictureKind::Joker, {71, 96}, 1}, {PictureKind::CoverRed, {71, 96}, 2},
        {Picture::Card(1), {7, 96}, 1},    {PictureKind::CoverBlue, {71, 96}, 2},
    };
    // The large window leaves room for every picture. The 8x8 one makes the cache evict, so the
    // second round re-renders.
    for (QSize window : {QSize(1600, 1600), QSize(8, 8)}) {
        FitPictureCache(window);
        // The second round asks again, so it reads the cached entries wherever the budget kept
        // them.
        for (int round = 0; round < 2; ++round)
            for (const Request& r : requests) {
                const QImage cached = CachedPicture(r.picture, r.size, r.ratio).toImage();
                const QImage rendered =
                    QPixmap::fromImage(RenderPicture(r.picture, r.size, r.ratio)).toImage();
                EXPECT_EQ(cached, rendered)
                    << static_cast<int>(r.picture.kind) << " " << r.picture.card << " at "
                    << r.size.width() << "x" << r.size.height() << "@" << r.ratio;
            }
    }
}

}  // namespace
}  // namespace quibo::art
