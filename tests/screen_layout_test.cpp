// The screen model as the layout defines it, before any logic has run.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "screen/screen_model.h"

namespace quibo {
namespace {

// The expected position, size, visibility and caption of one element in a freshly created screen.
struct LayoutCase {
    Elem id;
    const char* name;
    ElementKind kind;
    int left, top, width, height;
    bool visible;
    const char* caption;
};

TEST(ScreenLayout, ElementsStartAsDesigned) {
    const LayoutCase cases[] = {
        {Elem::LabelR4, "LabelR4", ElementKind::Label, 2700, 2550, 2595, 315, true, " 0"},
        {Elem::LabelR6, "LabelR6", ElementKind::Label, 2700, 1950, 2595, 315, true, " 0"},
        {Elem::LabelR5, "LabelR5", ElementKind::Label, 2700, 2250, 2595, 315, true, "0"},
        {Elem::Label11, "Label11", ElementKind::Label, 600, 450, 2115, 315, true, " FIVE BARS"},
        {Elem::Label1, "Label1", ElementKind::Label, 600, 3450, 2160, 315, true, " 7 BETTER"},
        {Elem::Label8, "Label8", ElementKind::Label, 600, 1350, 2160, 315, true, " STR.FLUSH"},
        {Elem::Label12, "Label12", ElementKind::Label, 600, 8640, 1110, 285, true, "Quit[Esc]"},
        {Elem::Pool_W, "Pool_W", ElementKind::Label, 3900, 2460, 285, 390, false, "0"},
        {Elem::LabelM, "LabelM", ElementKind::Label, 8265, 3165, 2055, 390, true, ""},
        {Elem::Bonus, "Bonus", ElementKind::Label, 8220, 825, 2115, 810, true, ""},
        {HoldElem(1), "Hold1", ElementKind::Label, 500, 6450, 1920, 315, false, "Hold"},
        {HoldElem(5), "Hold5", ElementKind::Label, 9300, 6450, 1920, 315, false, "Hold"},
        {CardElem(12), "Card(12)", ElementKind::Picture, 6300, 4350, 2100, 1995, false, ""},
        {JokerElem(3), "Joker(3)", ElementKind::Picture, 3600, 4350, 2100, 1995, false, ""},
        {CoverElem(0), "Cover(0)", ElementKind::Picture, 795, 4350, 2100, 1995, false, ""},
        {Elem::kol, "kol", ElementKind::Picture, 8400, 8700, 2175, 165, true, ""},
        {Elem::Shape2, "Shape2", ElementKind::Rectangle, 600, 450, 4815, 3375, true, ""},
        {Elem::CodeText1, "frmCode.Text1", ElementKind::TextBox, 1350, 300, 1965, 465, true, ""},
        {Elem::CodeCommand2, "frmCode.Command2", ElementKind::Button, 1800, 840, 1365, 345, true,
         "Cancel"},
    };
    // A single fresh screen serves all the cases, because none of them changes it.
    Screen screen = CreateScreen();
    for (const LayoutCase& c : cases) {
        // The element is looked up by its id, and its name is then compared with the expected
        // name.
        const Element& e = At(screen, c.id);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(e.name, c.name);
        EXPECT_EQ(e.kind, c.kind);
        EXPECT_EQ(e.left, c.left);
        EXPECT_EQ(e.top, c.top);
        EXPECT_EQ(e.width, c.width);
        EXPECT_EQ(e.height, c.height);
        EXPECT_EQ(e.visible, c.visible);
        EXPECT_EQ(e.caption, c.caption);
    }
}

TEST(ScreenLayout, ColoursAndLooks) {
    Screen screen = CreateScreen();
    EXPECT_EQ(At(screen, Elem::LabelR2).fore, (Rgb{255, 0, 0}));
    EXPECT_EQ(At(screen, Elem::Label2).fore, (Rgb{255, 0, 0}));
    EXPECT_EQ(At(screen, Elem::LabelR4).back, (Rgb{0, 0, 0}));
    EXPECT_EQ(At(screen, Elem::LabelR4).align, Align::Right);
    // No background colour means the label is drawn transparent.
    EXPECT_EQ(At(screen, Elem::Label12).back, std::nullopt) << "transparent";
    EXPECT_EQ(At(screen, HoldElem(2)).back, std::nullopt) << "transparent";
    EXPECT_EQ(At(screen, Elem::LabelN).fore, (Rgb{192, 192, 192}));
    EXPECT_TRUE(At(screen, Elem::LabelN).border);
    EXPECT_TRUE(At(screen, Elem::Pool_N).autoSize);
    EXPECT_EQ(At(screen, Elem::Pool_N).fore, (Rgb{0, 192, 0}));
    EXPECT_EQ(At(screen, Elem::Bonus).font.points, 41.25);
    EXPECT_FALSE(At(screen, Elem::Bonus).font.bold);
    EXPECT_TRUE(At(screen, CardElem(1)).stretched);
    EXPECT_EQ(At(screen, Elem::CodeText1).passwordChar, "*");
    EXPECT_EQ(At(screen, Elem::CodeText1).maxLength, 6);
    // The focus starts on the Code window's text box, although that window starts hidden.
    EXPECT_EQ(screen.focus, Elem::CodeText1);
    EXPECT_EQ(screen.interval, 70);
    EXPECT_TRUE(screen.windowVisible[static_cast<int>(Window::Main)]);
    // Window::Main and Window::Code index windowVisible, and only the Main window starts visible.
    EXPECT_FALSE(screen.windowVisible[static_cast<int>(Window::Code)]);
}

TEST(ScreenLayout, StackingOrderHoldsEveryElementOnceInItsWindow) {
    Screen screen = CreateScreen();
    std::set<Elem> seen;
    // Each window has its own stacking list, indexed by the window's number.
    for (int w = 0; w < 2; ++w)
        for (Elem id : screen.stacking[w]) {
            // insert returns false for an id already in the set, which catches an element listed
            // twice.
            EXPECT_TRUE(seen.insert(id).second) << At(screen, id).name << " twice";
            EXPECT_EQ(static_cast<int>(At(screen, id).window), w) << At(screen, id).name;
        }
    // Timer1 is the only element with no stacking place, so StackPlace returns -1 for it.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kElementCount - 1)) << "all but Timer1";
    EXPECT_EQ(StackPlace(screen, Elem::Timer1), -1);
}

// Index 0 is the front of its window's list and the last index is the back. The pairs trace runs
// in the list that are out of numeric order: card 40 comes before card 14, card 39 before card 1,
// hold 5 before hold 1, and card 52 before card 13.
TEST(ScreenLayout, StackingOrderOfTheOddOnes) {
    Screen screen = CreateScreen();
    auto z = [&](Elem id) { return StackPlace(screen, id); };
    EXPECT_EQ(z(Elem::Text1), 0);
    EXPECT_EQ(z(Elem::Bonus) + 1, z(JokerElem(5)));
    EXPECT_EQ(z(JokerElem(2)) + 1, z(CardElem(40)));
    EXPECT_EQ(z(CardElem(40)) + 1, z(CardElem(14)));
    EXPECT_EQ(z(CardElem(39)) + 1, z(CardElem(1)));
    EXPECT_EQ(z(CardElem(1)) + 1, z(JokerElem(1)));
    EXPECT_EQ(z(JokerElem(1)) + 1, z(Elem::Label11));
    EXPECT_EQ(z(Elem::Label10) + 1, z(Elem::LabelR1));
    EXPECT_EQ(z(Elem::LabelR11) + 1, z(Elem::Label9));
    EXPECT_EQ(z(Elem::Label1) + 1, z(HoldElem(4)));
    EXPECT_EQ(z(HoldElem(5)) + 1, z(HoldElem(1)));
    EXPECT_EQ(z(HoldElem(1)) + 1, z(CardElem(41)));
    EXPECT_EQ(z(CardElem(52)) + 1, z(CardElem(13)));
    EXPECT_EQ(z(CardElem(2)) + 1, z(Elem::BonusText));
    EXPECT_EQ(z(CoverElem(1)) + 1, z(CoverElem(0)));
    EXPECT_EQ(z(CoverElem(0)), static_cast<int>(screen.stacking[0].size()) - 1);
    // Places are counted within each window, so the Code window also starts at 0.
    EXPECT_EQ(z(Elem::CodeLabel1), 0);
    EXPECT_EQ(z(Elem::CodeCommand2), 3);
}

TEST(ScreenOperations, SendToBackPutsTheCardUnderEverything) {
    Screen screen = CreateScreen();
    std::uint64_t before = screen.revision;
    SendToBack(screen, CardElem(20));
    // After SendToBack the card sits at the last index, below Cover(0), which was at the back
    // before.
    EXPECT_EQ(StackPlace(screen, CardElem(20)), static_cast<int>(screen.stacking[0].size()) - 1);
    EXPECT_EQ(StackPlace(screen, CoverElem(0)) + 1, StackPlace(screen, CardElem(20)));
    EXPECT_GT(screen.revision, before);
}

TEST(ScreenOperations, RevisionMovesOnlyOnRealChanges) {
    Screen screen = CreateScreen();
    std::uint64_t start = screen.revision;
    // Both values are already held by the fresh screen, so neither call changes the revision.
    SetVisible(screen, Elem::kol, true);
    SetCaption(screen, Elem::LabelR1, "0");
    EXPECT_EQ(screen.revision, start);
    SetWidth(screen, CardElem(3), 350);
    // A real change moves the revision by exactly one.
    EXPECT_EQ(screen.revision, start + 1);
}

// A caption of the shown length is written over in place: it must still read
// as the new text, and only a real change may move the revision.
TEST(ScreenOperations, CaptionsReadAsWrittenAndMoveTheRevisionOnlyOnChange) {
    // A caption already shown, the caption written over it, and whether the write changes the
    // revision.
    struct Case {
        const char* shown;
        const char* written;
        bool changes;
    };
    // The cases cover the same length with the same text, the same length with new digits, a
    // change of length in both directions, and a caption becoming empty or ceasing to be empty.
    const Case cases[] = {
        {"1000", "1000", false}, {"1000", "1021", true}, {"1021", "9021", true},
        {"999", "1020", true},   {"1020", "999", true},  {"", "", false},
        {"", "7", true},         {"7", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shown) + " -> " + c.written);
        Screen screen = CreateScreen();
        // The shown caption is set first, and the revision is read after it, so only the second
        // write is measured.
        SetCaption(screen, Elem::LabelM, c.shown);
        const std::uint64_t before = screen.revision;
        SetCaption(screen, Elem::LabelM, c.written);
        EXPECT_EQ(At(screen, Elem::LabelM).caption, c.written);
        EXPECT_EQ(screen.revision, before + (c.changes ? 1 : 0));
    }
}

// PaletteColour maps indexes 0 to 15 to fixed RGB values, and these cases check five of them.
TEST(ScreenPalette, SixteenStandardColours) {
    EXPECT_EQ(PaletteColour(0), (Rgb{0, 0, 0}));
    EXPECT_EQ(PaletteColour(6), (Rgb{128, 128, 0}));
    EXPECT_EQ(PaletteColour(7), (Rgb{192, 192, 192}));
    EXPECT_EQ(PaletteColour(14), (Rgb{255, 255, 0}));
    EXPECT_EQ(PaletteColour(15), (Rgb{255, 255, 255}));
}

}  // namespace
}  // namespace quibo
