// The renderer, judged by the pixels of rendered frames.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "core/hand_class.h"
#include "core/machine.h"
#include "core/pay_table_display.h"
#include "ui/screen_painter.h"

namespace quibo {
namespace {

// Paints the whole canvas into an image scale times the canvas size. The fit factor is the image
// width over the canvas width, so Render(screen, 2.5) paints at 2.5 times.
QImage Render(const Screen& screen, double scale = 1) {
    QImage image(QSize(kCanvasPixelsWide, kCanvasPixelsHigh) * scale, QImage::Format_RGB32);
    QPainter painter(&image);
    PaintScreen(painter, screen, ScreenFit{image.width() / double{kCanvasPixelsWide}, {}},
                QRectF(0, 0, kCanvasPixelsWide, kCanvasPixelsHigh), 1);
    return image;
}

// A point given in layout units, as a pixel of a 1x frame.
QPoint At1x(int unitsX, int unitsY) {
    // Multiplying before dividing truncates only once: 11230 units across maps to
    // kScreenPixelsWide pixels, and 9000 down to kScreenPixelsHigh.
    return {unitsX * kScreenPixelsWide / 11230, unitsY * kScreenPixelsHigh / 9000};
}

bool Black(const QImage& image, QPoint p) {
    return image.pixelColor(p) == QColor(Qt::black);
}

// A screen with nothing shown but the elements given.
Screen Only(std::initializer_list<Elem> shown) {
    // Starting from every element hidden means any pixel the tests read comes only from the listed
    // elements or the background.
    Screen screen = CreateScreen();
    for (Element& e : screen.elements)
        e.visible = false;
    for (Elem id : shown)
        At(screen, id).visible = true;
    return screen;
}

// Row 12 is lit, so its amount label must show (128,128,0) at 2800 units across. The row at 2400
// units down must stay black.
TEST(Render, AHighlightedRowHasItsPaletteColour) {
    Machine m;
    HighlightRow(m, 12);
    QImage frame = Render(m.screen);
    // Left in the amount label, away from its right-aligned digits.
    EXPECT_EQ(frame.pixelColor(At1x(2800, 2100)), QColor(128, 128, 0));
    EXPECT_EQ(frame.pixelColor(At1x(2800, 2400)), QColor(Qt::black)) << "the flush row is not lit";
}

// The lit row is framed as well as coloured, its labels' left edges white;
// an unlit row has no frame.
TEST(Render, ALitRowIsFramedAsWellAsColoured) {
    Machine m;
    HighlightRow(m, 12);
    const QImage frame = Render(m.screen);
    int framed = 0;
    // Samples one pixel just inside the left edge of each row's drawn amount box, at its vertical
    // centre. It must be white exactly when the row's back is set to something other than palette
    // colour 0, and only one row may qualify.
    for (int row = 1; row <= kPayRowCount; ++row) {
        const Element& amount = At(m.screen, RowAmountElem(row));
        const QRectF box = DrawnRect(RowAmountElem(row), amount);
        const QPoint edge(static_cast<int>(box.left()) + 1, static_cast<int>(box.center().y()));
        const bool lit = amount.back && *amount.back != PaletteColour(0);
        EXPECT_EQ(frame.pixelColor(edge) == QColor(Qt::white), lit) << "row " << row;
        framed += lit;
    }
    EXPECT_EQ(framed, 1);
}

TEST(Render, AHiddenElementLeavesTheBackground) {
    // Cover 0 is the only element shown, so the sampled point is non-black while it is visible and
    // black once SetVisible hides it.
    Screen screen = Only({CoverElem(0)});
    QPoint centre = At1x(795 + 1050, 4350 + 1000);
    EXPECT_FALSE(Black(Render(screen), centre));
    SetVisible(screen, CoverElem(0), false);
    EXPECT_TRUE(Black(Render(screen), centre));
}

TEST(Render, ANarrowedCardCoversItsLeftPart) {
    // Card 1 is moved to 450 units and narrowed to 1050. A point 500 units in must still show the
    // face, and a point 1600 units in must show nothing.
    Screen screen = Only({CardElem(1)});
    SetLeft(screen, CardElem(1), 450);
    SetWidth(screen, CardElem(1), 1050);
    QImage frame = Render(screen);
    EXPECT_FALSE(Black(frame, At1x(450 + 500, 4350 + 150))) << "inside the squeezed face";
    EXPECT_TRUE(Black(frame, At1x(450 + 1600, 4350 + 1000))) << "beyond half the full width";
}

TEST(Render, ACardSentToTheBackLiesUnderTheOthers) {
    Screen screen = Only({CardElem(20), CardElem(21), CoverElem(0)});
    SetLeft(screen, CardElem(20), 830);  // over the card backs' place
    SetLeft(screen, CardElem(21), 1700);
    QPoint overlapWithBack = At1x(1200, 5000);
    QPoint overlapWithCard = At1x(2500, 4500);
    QImage before = Render(screen);
    // SendToBack changes only drawing order. The pixel where card 20 overlaps the cover changes
    // and turns bluer than red. The pixel where the two cards overlap stays the same.
    SendToBack(screen, CardElem(20));
    QImage after = Render(screen);
    EXPECT_NE(before.pixelColor(overlapWithBack), after.pixelColor(overlapWithBack));
    // The card back is blue: under it the white card no longer shows.
    EXPECT_GT(after.pixelColor(overlapWithBack).blue(), after.pixelColor(overlapWithBack).red());
    EXPECT_EQ(before.pixelColor(overlapWithCard), after.pixelColor(overlapWithCard))
        << "the other card was on top already";
}

TEST(Render, TheMetersShowTheirCaptionsInTheirBoxes) {
    Screen screen = Only({Elem::LabelM, Elem::LabelN});
    SetCaption(screen, Elem::LabelM, "888");
    QImage frame = Render(screen);
    // Counts pixels with red above 100 while skipping a 3-pixel band inside each edge of the box.
    // The "888" caption must give more than 30; LabelN, with no caption set, must give none.
    auto greyIn = [&](QRectF box) {
        int count = 0;
        for (int y = int(box.top()) + 3; y < int(box.bottom()) - 3; ++y)
            for (int x = int(box.left()) + 3; x < int(box.right()) - 3; ++x)
                if (frame.pixelColor(x, y).red() > 100) ++count;
        return count;
    };
    EXPECT_GT(greyIn(DrawnRect(Elem::LabelM, At(screen, Elem::LabelM))), 30);
    EXPECT_EQ(greyIn(DrawnRect(Elem::LabelN, At(screen, Elem::LabelN))), 0) << "an empty caption";
}

// Unites a 1x1 rect per non-black pixel into their bounding box, which stays empty for an
// all-black image.
QRect Painted(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::black)) box |= QRect(x, y, 1, 1);
    return box;
}

// The fifth card ends 120 units past the design's client area: the canvas
// takes it in whole, its right border included, at any scale.
TEST(Render, TheFifthCardIsDrawnWhole) {
    Screen screen = Only({CardElem(30)});
    // At scale 2.5 the checked strip ends at 11350 units scaled by kScreenPixelsWide/11230 and
    // 2.5. It is 2 pixels wide and 40 high about the card's middle, and any non-black pixel in it
    // counts as the border.
    SetLeft(screen, CardElem(30), 9250);
    for (double scale : {1.0, 2.5}) {
        QImage frame = Render(screen, scale);
        const int rightEdge = static_cast<int>(11350.0 * kScreenPixelsWide / 11230 * scale);
        const int middle = static_cast<int>((4350 + 1000) * kScreenPixelsHigh / 9000.0 * scale);
        QRect border(rightEdge - static_cast<int>(2 * scale), middle - 20, 2, 40);
        bool drawn = false;
        for (int x = border.left(); x <= border.right(); ++x)
            for (int y = border.top(); y <= border.bottom(); ++y)
                drawn = drawn || !Black(frame, QPoint(x, y));
        EXPECT_TRUE(drawn) << "the right border at " << scale << "x";
    }
}

// Compares left and top, and the exclusive right and bottom (right()+1, bottom()+1), against
// double the 1x values within 2 pixels. A 1x left of 100 thus allows 198 to 202 at 2x.
TEST(Render, TwiceTheSizePutsEveryElementInItsScaledPlace) {
    for (Elem id : {Elem::Shape2, Elem::LabelN, CardElem(30), Elem::BonusText, HoldElem(3)}) {
        Screen screen = Only({id});
        QRect one = Painted(Render(screen, 1));
        QRect two = Painted(Render(screen, 2));
        ASSERT_FALSE(one.isEmpty()) << At(screen, id).name;
        EXPECT_LE(std::abs(two.left() - 2 * one.left()), 2) << At(screen, id).name;
        EXPECT_LE(std::abs(two.top() - 2 * one.top()), 2) << At(screen, id).name;
        EXPECT_LE(std::abs(two.right() + 1 - 2 * (one.right() + 1)), 2) << At(screen, id).name;
        EXPECT_LE(std::abs(two.bottom() + 1 - 2 * (one.bottom() + 1)), 2) << At(screen, id).name;
    }
}

// The first Collect reports the whole canvas and a second, with nothing changed, reports nothing.
// A caption change must give a region holding the meter's rect yet under a twentieth of the canvas
// area. Showing Text1 and changing the interval add no damage.
TEST(ScreenDamage, OnlyWhatChangedIsRepainted) {
    Screen screen = CreateScreen();
    ScreenDamage damage;
    EXPECT_EQ(damage.Collect(screen).boundingRect(),
              QRect(0, 0, kCanvasPixelsWide, kCanvasPixelsHigh));
    EXPECT_TRUE(damage.Collect(screen).isEmpty()) << "nothing changed";
    SetCaption(screen, Elem::LabelM, "1234");
    QRect repainted = damage.Collect(screen).boundingRect();
    QRectF meter = DrawnRect(Elem::LabelM, At(screen, Elem::LabelM));
    EXPECT_TRUE(repainted.contains(meter.toAlignedRect()));
    EXPECT_LT(repainted.width() * repainted.height(), kCanvasPixelsWide * kCanvasPixelsHigh / 20);
    SetVisible(screen, Elem::Text1, true);  // never drawn: no damage
    SetInterval(screen, 20);
    EXPECT_TRUE(damage.Collect(screen).isEmpty());
}

}  // namespace
}  // namespace quibo
