// The screen model: one record per element of the game screen and the operator
// dialog, addressed by a stable id. The logic writes it through the few
// operations below; a renderer reads it. Nothing here knows about Qt.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quibo {

enum class Window : std::uint8_t { Main, Code };

enum class ElementKind : std::uint8_t {
    Label,
    Picture,
    Rectangle,
    Timer,
    TextBox,
    ListBox,
    Button
};

enum class Align : std::uint8_t { Left, Right, Centre };

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The standard 16-colour palette; `index` in 0..15.
constexpr Rgb PaletteColour(int index) {
    constexpr std::array<Rgb, 16> kPalette = {{
        {0, 0, 0},
        {0, 0, 128},
        {0, 128, 0},
        {0, 128, 128},
        {128, 0, 0},
        {128, 0, 128},
        {128, 128, 0},
        {192, 192, 192},
        {128, 128, 128},
        {0, 0, 255},
        {0, 255, 0},
        {0, 255, 255},
        {255, 0, 0},
        {255, 0, 255},
        {255, 255, 0},
        {255, 255, 255},
    }};
    assert(index >= 0 && index < static_cast<int>(kPalette.size()));
    return kPalette[static_cast<std::size_t>(index)];
}

struct Font {
    std::string_view family;
    double points = 0;
    bool bold = false;
    friend bool operator==(const Font&, const Font&) = default;
};

// Ids in the game screen's declaration order, then the dialog's. The arrays
// are contiguous runs; use the helpers below to address a member.
enum class Elem : std::uint16_t {
    Text1,
    List1,
    Timer1,
    Pool_W,
    W_Pool1,
    W_Pool2,
    Label12,
    F888,
    BigSmall,
    bkspace,
    P_135,
    Space,
    thank,
    holdcard,
    enter,
    goodluck,
    kol,
    Shape2,
    LabelM,
    LabelN,
    Pool_N,
    N_Pool1,
    N_Pool2,
    Bonus,
    Joker1,
    Joker2,
    Joker3,
    Joker4,
    Joker5,
    Card1,  // Card(1) .. Card(52) follow in index order
    Label1 = Card1 + 52,
    Label2,
    Label3,
    Label4,
    Label5,
    Label6,
    Label7,
    Label8,
    Label9,
    Label10,
    Label11,
    LabelR1,
    LabelR2,
    LabelR3,
    LabelR4,
    LabelR5,
    LabelR6,
    LabelR7,
    LabelR8,
    LabelR9,
    LabelR10,
    LabelR11,
    Hold1,
    Hold2,
    Hold3,
    Hold4,
    Hold5,
    BonusText,
    Cover0,
    Cover1,
    CodeLabel1,
    CodeText1,
    CodeCommand1,
    CodeCommand2,
    Count
};

inline constexpr int kElementCount = static_cast<int>(Elem::Count);

constexpr Elem Offset(Elem first, int k) {
    return static_cast<Elem>(static_cast<int>(first) + k);
}
// The members of the runs, counted as the rules count them: a hand position
// 1..5, a card index 1..52 (the joker, 0, has no card picture of its own), a
// cover 0..1 and a pay-table row 1..11. Outside its run an id would silently
// name a neighbouring element.
// A card's picture at its full width; a slide opens it from a thin strip
// about the centre of its position's column.
inline constexpr int kCardWidth = 2100;
constexpr int HandColumnCentre(int position) {
    return 2200 * position - 700;
}

constexpr Elem JokerElem(int position) {
    assert(position >= 1 && position <= 5);
    return Offset(Elem::Joker1, position - 1);
}
constexpr Elem CardElem(int cardIndex) {
    assert(cardIndex >= 1 && cardIndex <= 52);
    return Offset(Elem::Card1, cardIndex - 1);
}
constexpr Elem CoverElem(int k) {
    assert(k >= 0 && k <= 1);
    return Offset(Elem::Cover0, k);
}
constexpr Elem HoldElem(int position) {
    assert(position >= 1 && position <= 5);
    return Offset(Elem::Hold1, position - 1);
}
constexpr Elem RowNameElem(int row) {
    assert(row >= 1 && row <= 11);
    return Offset(Elem::Label1, row - 1);
}
constexpr Elem RowAmountElem(int row) {
    assert(row >= 1 && row <= 11);
    return Offset(Elem::LabelR1, row - 1);
}
// Whether an element is one of a run: a HOLD label, a row's name or amount.
constexpr bool IsHoldElem(Elem id) {
    return id >= HoldElem(1) && id <= HoldElem(5);
}
constexpr bool IsRowNameElem(Elem id) {
    return id >= RowNameElem(1) && id <= RowNameElem(11);
}
constexpr bool IsRowAmountElem(Elem id) {
    return id >= RowAmountElem(1) && id <= RowAmountElem(11);
}

struct Element {
    std::string name;  // as in dumps: "LabelM", "Card(12)", "frmCode.Text1"
    Window window = Window::Main;
    ElementKind kind = ElementKind::Label;
    int left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
    std::string caption;
    Rgb fore;
    std::optional<Rgb> back;  // none: transparent
    Font font;
    Align align = Align::Left;
    bool border = false;
    bool autoSize = false;
    bool stretched = false;
    // The dialog's entry box.
    std::string text;
    int maxLength = 0;
    std::string passwordChar;
    bool focusable = false;
    friend bool operator==(const Element&, const Element&) = default;
};

// How an element the machine is flashing this tick stands on a screen that
// does not flash: a calm painter draws it so, the machine never reads it.
struct SteadyLook {
    Elem id = Elem::Count;
    bool visible = true;
    std::optional<Rgb> fore;  // none: the element's own
};

struct Screen {
    std::vector<Element> elements;  // indexed by Elem
    // Per window, top first.
    std::array<std::vector<Elem>, 2> stacking;
    std::array<bool, 2> windowVisible{true, false};
    Elem focus = Elem::CodeText1;
    int interval = 70;  // Timer1, milliseconds
    // Bumped by every operation that changes what is drawn; the renderer
    // compares it to know whether anything needs repainting.
    std::uint64_t revision = 0;
    // The elements flashing this tick (a blinking prompt, alternating
    // panels, a pulsing colour), each as it would stand still; cleared at
    // the start of every tick.
    std::array<SteadyLook, 8> steady{};
    int steadyCount = 0;
};

// Notes how a flashing element stands still, for this tick.
inline void HoldSteady(Screen& screen, Elem id, bool visible, std::optional<Rgb> fore = {}) {
    assert(screen.steadyCount < static_cast<int>(screen.steady.size()));
    if (screen.steadyCount == static_cast<int>(screen.steady.size())) return;
    screen.steady[static_cast<std::size_t>(screen.steadyCount++)] = {id, visible, fore};
}

// The screen as the layout defines it before any logic has run.
Screen CreateScreen();

// `id` below Elem::Count, on a screen that CreateScreen made.
inline Element& At(Screen& screen, Elem id) {
    assert(static_cast<std::size_t>(id) < screen.elements.size());
    return screen.elements[static_cast<int>(id)];
}
inline const Element& At(const Screen& screen, Elem id) {
    assert(static_cast<std::size_t>(id) < screen.elements.size());
    return screen.elements[static_cast<int>(id)];
}

// Stores a value and bumps the revision only when it changes: the timer
// writes the same values tick after tick, and a renderer repaints on change.
template <typename T>
inline void Assign(Screen& screen, T& slot, T value) {
    if (slot == value) return;
    slot = std::move(value);
    ++screen.revision;
}

// The element operations the logic uses, and nothing more. The small ones
// are here to be inlined: the timer calls them thousands of times a hand.
// Captions compare before they copy: most writes repeat the shown text.
void SetCaption(Screen& screen, Elem id, std::string_view caption);
// Plain decimal text of a number: no leading blank, no grouping.
void SetNumberCaption(Screen& screen, Elem id, long long value);
inline void SetVisible(Screen& screen, Elem id, bool visible) {
    Assign(screen, At(screen, id).visible, visible);
}
inline void SetLeft(Screen& screen, Elem id, int left) {
    Assign(screen, At(screen, id).left, left);
}
inline void SetWidth(Screen& screen, Elem id, int width) {
    Assign(screen, At(screen, id).width, width);
}
inline void SetForeColour(Screen& screen, Elem id, Rgb colour) {
    Assign(screen, At(screen, id).fore, colour);
}
inline void SetBackColour(Screen& screen, Elem id, Rgb colour) {
    Assign(screen, At(screen, id).back, std::optional<Rgb>(colour));
}
void SendToBack(Screen& screen, Elem id);
inline void SetInterval(Screen& screen, int milliseconds) {
    screen.interval = milliseconds;
}

// Window and entry-box operations of the operator dialog.
void ShowWindow(Screen& screen, Window window, bool shown);
void SetText(Screen& screen, Elem id, std::string text);
void SetMaxLength(Screen& screen, Elem id, int maxLength);
void SetPasswordChar(Screen& screen, Elem id, std::string passwordChar);
void SetFocus(Screen& screen, Elem id);

// Place of an element in its window's stacking order, 0 at the top.
int StackPlace(const Screen& screen, Elem id);

}  // namespace quibo
