// The design of both windows: every element with its geometry and first look,
// and the stacking order. Fonts are the design's names; the renderer maps them
// to the free fonts installed.
#include <string>
#include <tuple>
#include <utility>

#include "screen/screen_model.h"

namespace quibo {
namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kMenuGrey{192, 192, 192};
constexpr Rgb kHighlightText{255, 255, 255};
constexpr Font kWindowFont{"MS Sans Serif", 9.75, true};
constexpr Font kMeterFont{"Tahoma", 18, true};
constexpr Font kPoolFont{"Courier", 19.5, true};
constexpr Font kPayTableFont{"MS Sans Serif", 12, true};
constexpr Font kButtonFont{"Times New Roman", 14.25, true};

// Left, top, width and height, in the same units as every element's geometry.
struct Box {
    int left, top, width, height;
};

// Fills an element's common fields in the screen's slot for id and gives it the window font, which
// Label and the dialog replace afterwards. Returns the element, so callers can set further fields
// on it.
Element& Place(Screen& screen, Elem id, std::string name, ElementKind kind, Box box, bool visible) {
    Element& e = At(screen, id);
    e.name = std::move(name);
    e.kind = kind;
    e.left = box.left;
    e.top = box.top;
    e.width = box.width;
    e.height = box.height;
    e.visible = visible;
    e.font = kWindowFont;
    return e;
}

// A label with its text, colours and font; an empty back leaves the element with no background
// colour set.
Element& Label(Screen& screen, Elem id, std::string name, Box box, bool visible,
               std::string caption, Rgb fore, std::optional<Rgb> back, Font font) {
    Element& e = Place(screen, id, std::move(name), ElementKind::Label, box, visible);
    e.caption = std::move(caption);
    e.fore = fore;
    e.back = back;
    e.font = font;
    return e;
}

// Pictures take only geometry, visibility and whether the image is stretched to the box.
void Picture(Screen& screen, Elem id, std::string name, Box box, bool visible, bool stretched) {
    Place(screen, id, std::move(name), ElementKind::Picture, box, visible).stretched = stretched;
}

// Indexed("Card", 7) gives "Card(7)", the element's name in the design.
std::string Indexed(const char* array, int index) {
    return std::string(array) + "(" + std::to_string(index) + ")";
}

void AddPromptsAndPanels(Screen& s) {
    // Both W pool pictures take the same box, and so do both N pool pictures below.
    Picture(s, Elem::W_Pool1, "W_Pool1", {600, 2100, 4815, 1755}, false, true);
    Picture(s, Elem::W_Pool2, "W_Pool2", {600, 2100, 4815, 1755}, false, true);
    Picture(s, Elem::F888, "F888", {5625, 2040, 3495, 165}, false, true);
    // The prompts share the line at top 7125, each with its own left and width.
    Picture(s, Elem::BigSmall, "BigSmall", {4050, 7125, 2805, 285}, false, false);
    Picture(s, Elem::bkspace, "bkspace", {4650, 7125, 1770, 255}, false, false);
    Picture(s, Elem::P_135, "P_135", {3450, 7125, 4410, 285}, false, false);
    Picture(s, Elem::Space, "Space", {4800, 7125, 1515, 240}, false, false);
    Picture(s, Elem::thank, "thank", {1350, 6825, 615, 195}, false, false);
    Picture(s, Elem::holdcard, "holdcard", {4050, 7125, 2835, 240}, false, false);
    Picture(s, Elem::enter, "enter", {4050, 7125, 3195, 270}, false, false);
    Picture(s, Elem::goodluck, "goodluck", {1200, 6750, 840, 270}, false, false);
    // kol and BonusText are the only pictures here that start visible.
    Picture(s, Elem::kol, "kol", {8400, 8700, 2175, 165}, true, false);
    Picture(s, Elem::N_Pool1, "N_Pool1", {600, 450, 4815, 1665}, false, true);
    Picture(s, Elem::N_Pool2, "N_Pool2", {600, 450, 4815, 1665}, false, true);
    Picture(s, Elem::BonusText, "BonusText", {5400, 450, 5415, 3390}, true, true);
    // Every joker, card and cover starts hidden at full card width, and each of the three kinds
    // shares one starting box.
    for (int p = 1; p <= 5; ++p)
        Picture(s, JokerElem(p), Indexed("Joker", p), {3600, 4350, kCardWidth, 1995}, false, true);
    for (int c = 1; c <= 52; ++c)
        Picture(s, CardElem(c), Indexed("Card", c), {6300, 4350, kCardWidth, 1995}, false, true);
    for (int k = 0; k <= 1; ++k)
        Picture(s, CoverElem(k), Indexed("Cover", k), {795, 4350, kCardWidth, 1995}, false, true);
}

void AddLabels(Screen& s) {
    // The two pool figures differ only in top and colour: W in red at 2460, N in green at 810.
    for (auto [id, name, top, colour] : {std::tuple{Elem::Pool_W, "Pool_W", 2460, Rgb{255, 0, 0}},
                                         std::tuple{Elem::Pool_N, "Pool_N", 810, Rgb{0, 192, 0}}}) {
        Element& pool =
            Label(s, id, name, {3900, top, 285, 390}, false, "0", colour, kBlack, kPoolFont);
        pool.align = Align::Centre;
        pool.autoSize = true;
    }
    // Label12 has no background colour, unlike the meters and the pools.
    Label(s, Elem::Label12, "Label12", {600, 8640, 1110, 285}, true, "Quit[Esc]", {255, 128, 255},
          std::nullopt, {"Tahoma", 12, true})
        .autoSize = true;
    // LabelM carries the credit and LabelN the stake or the win, as ReadTable reads them; both
    // start empty.
    for (Elem meter : {Elem::LabelM, Elem::LabelN}) {
        Box box = meter == Elem::LabelM ? Box{8265, 3165, 2055, 390} : Box{5775, 3150, 2025, 435};
        Element& e = Label(s, meter, meter == Elem::LabelM ? "LabelM" : "LabelN", box, true, "",
                           kMenuGrey, kBlack, kMeterFont);
        e.align = Align::Centre;
        e.border = true;
    }
    Label(s, Elem::Bonus, "Bonus", {8220, 825, 2115, 810}, true, "", {192, 0, 0}, kBlack,
          {"MS Sans Serif", 41.25, false})
        .align = Align::Right;
    for (int p = 1; p <= 5; ++p) {
        // One HOLD label per hand position, 2200 apart: left 2200p - 1700 gives 500 for position 1
        // and 9300 for position 5.
        Element& e =
            Label(s, HoldElem(p), "Hold" + std::to_string(p), {2200 * p - 1700, 6450, 1920, 315},
                  false, "Hold", kHighlightText, std::nullopt, kWindowFont);
        e.align = Align::Centre;
        e.border = true;
    }
}

// One pay table row's design: name text, name label width, first amount and colour.
struct PayRow {
    const char* caption;
    int nameWidth;
    const char* amount;
    Rgb colour;
};

// Row 1 (" 7 BETTER") at the bottom of the table, row 11 at the top.
constexpr std::array<PayRow, 12> kPayRows = {{
    {"", 0, "", {}},
    {" 7 BETTER", 2160, "0", {255, 255, 0}},
    {" TWO PAIRS", 2160, "0", {255, 0, 0}},
    {" 3 OF A KIND", 2160, "0", {0, 255, 0}},
    {" STRAIGHT", 2160, " 0", {255, 128, 0}},
    {" FLUSH", 2160, "0", {255, 0, 255}},
    {" FULL HOUSE", 2160, " 0", {0, 0, 255}},
    {" 4 OF A KIND", 2160, "0", {0, 255, 0}},
    {" STR.FLUSH", 2160, "0", {255, 255, 255}},
    {" 5 OF A KIND", 2115, "0", {255, 128, 128}},
    {" ROYAL FLUSH", 2115, "0", {255, 255, 0}},
    {" FIVE BARS", 2115, "0", {0, 255, 0}},
}};

void AddPayTable(Screen& s) {
    // The loop runs over entries 1 to 11, so a row's number indexes kPayRows directly.
    for (int row = 1; row <= 11; ++row) {
        const PayRow& r = kPayRows[row];
        // Rows stand 300 apart from top 450: row 11 at 450, row 1 at 3450.
        int top = 450 + 300 * (11 - row);
        Label(s, RowNameElem(row), "Label" + std::to_string(row), {600, top, r.nameWidth, 315},
              true, r.caption, r.colour, kBlack, kPayTableFont);
        // The amount sits right-aligned beside the name at left 2700; names are "Label<row>" and
        // amounts "LabelR<row>".
        Label(s, RowAmountElem(row), "LabelR" + std::to_string(row), {2700, top, 2595, 315}, true,
              r.amount, r.colour, kBlack, kPayTableFont)
            .align = Align::Right;
    }
}

void AddMainWindow(Screen& s) {
    Place(s, Elem::Text1, "Text1", ElementKind::TextBox, {2850, 5400, 765, 360}, false);
    Place(s, Elem::List1, "List1", ElementKind::ListBox, {2850, 4650, 765, 540}, false);
    Place(s, Elem::Timer1, "Timer1", ElementKind::Timer, {0, 0, 0, 0}, true);
    Place(s, Elem::Shape2, "Shape2", ElementKind::Rectangle, {600, 450, 4815, 3375}, true).fore = {
        0, 0, 255};
    // The order of these calls does not set painting order; CreateScreen sets the stacking
    // separately.
    AddPromptsAndPanels(s);
    AddLabels(s);
    AddPayTable(s);
}

void AddDialog(Screen& s) {
    // Dialog elements are named with a "frmCode." prefix, belong to the Code window and all start
    // visible.
    auto place = [&](Elem id, const char* name, ElementKind kind, Box box) -> Element& {
        Element& e = Place(s, id, std::string("frmCode.") + name, kind, box, true);
        e.window = Window::Code;
        return e;
    };
    Element& label = place(Elem::CodeLabel1, "Label1", ElementKind::Label, {150, 300, 1050, 465});
    label.caption = "Code:";
    label.fore = {0, 0, 255};
    label.font = {"Times New Roman", 20.25, true};
    label.autoSize = true;
    Element& entry = place(Elem::CodeText1, "Text1", ElementKind::TextBox, {1350, 300, 1965, 465});
    entry.fore = {255, 255, 255};
    entry.back = kBlack;
    entry.font = {"MS Sans Serif", 13.5, false};
    // The code entry shows '*' for each character and takes at most 6 of them.
    entry.passwordChar = "*";
    entry.maxLength = 6;
    entry.focusable = true;
    // Ok at left 300 and Cancel at 1800, both at top 840 and of the same size.
    for (auto [id, name, caption, left] :
         {std::tuple{Elem::CodeCommand1, "Command1", "Ok", 300},
          std::tuple{Elem::CodeCommand2, "Command2", "Cancel", 1800}}) {
        Element& button = place(id, name, ElementKind::Button, {left, 840, 1365, 345});
        button.caption = caption;
        button.font = kButtonFont;
        button.focusable = true;
    }
}

// Painting order for the main window. Cards go 40, 14 to 39, 1, then 41 to 52 and 13 down to 2, so
// each of the 52 appears once; jokers, covers, pay row labels and HOLD labels likewise appear once
// each.
std::vector<Elem> MainStacking() {
    std::vector<Elem> order = {
        Elem::Text1,    Elem::List1,    Elem::Pool_W,   Elem::W_Pool1, Elem::W_Pool2, Elem::Label12,
        Elem::F888,     Elem::BigSmall, Elem::bkspace,  Elem::P_135,   Elem::Space,   Elem::thank,
        Elem::holdcard, Elem::enter,    Elem::goodluck, Elem::kol,     Elem::Shape2,  Elem::LabelM,
        Elem::LabelN,   Elem::Pool_N,   Elem::N_Pool1,  Elem::N_Pool2, Elem::Bonus};
    for (int p = 5; p >= 2; --p)
        order.push_back(JokerElem(p));
    order.push_back(CardElem(40));
    for (int c = 14; c <= 39; ++c)
        order.push_back(CardElem(c));
    order.push_back(CardElem(1));
    order.push_back(JokerElem(1));
    order.push_back(RowNameElem(11));
    order.push_back(RowNameElem(10));
    for (int row = 1; row <= 11; ++row)
        order.push_back(RowAmountElem(row));
    for (int row = 9; row >= 1; --row)
        order.push_back(RowNameElem(row));
    for (int p : {4, 3, 2, 5, 1})
        order.push_back(HoldElem(p));
    for (int c = 41; c <= 52; ++c)
        order.push_back(CardElem(c));
    for (int c = 13; c >= 2; --c)
        order.push_back(CardElem(c));
    order.push_back(Elem::BonusText);
    order.push_back(CoverElem(1));
    order.push_back(CoverElem(0));
    return order;
}

}  // namespace

Screen CreateScreen() {
    Screen s;
    // Every Elem gets its slot before any element is placed, so each At(s, id) below finds an
    // entry.
    s.elements.resize(kElementCount);
    AddMainWindow(s);
    AddDialog(s);
    // Stacking is kept per window, indexed by the Window value.
    s.stacking[static_cast<int>(Window::Main)] = MainStacking();
    // The dialog stacks its four elements in the order they were placed.
    s.stacking[static_cast<int>(Window::Code)] = {Elem::CodeLabel1, Elem::CodeText1,
                                                  Elem::CodeCommand1, Elem::CodeCommand2};
    return s;
}

}  // namespace quibo
