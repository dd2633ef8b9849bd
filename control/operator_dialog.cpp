// The operator's credit dialog: the code stage, then the amount stage, in one
// entry box. Typing goes through the same rules in the window and in replay:
// the dialog's key rules first, then the entry's own edit, then the change
// event.
#include "control/operator_dialog.h"

#include <charconv>
#include <string>

#include "control/key_codes.h"
#include "core/lettered.h"

namespace quibo {

namespace {

// The dialog's keys arrive as character codes, which for these keys are the
// game screen's key codes too.
constexpr int kEnter = kKeyEnter;
constexpr int kBackspace = kKeyBackspace;
constexpr int kEsc = kKeyEsc;
constexpr int kSpace = kKeySpace;

bool DialogOpen(const Machine& m) {
    return m.screen.windowVisible[static_cast<int>(Window::Code)];
}

void BackToTheGame(Machine& m) {
    ShowWindow(m.screen, Window::Code, false);
    ShowWindow(m.screen, Window::Main, true);
}

void OnTextChange(Machine& m);

// Every real change of the entry's text raises the change event.
void SetEntryText(Machine& m, std::string text) {
    if (At(m.screen, Elem::CodeText1).text == text) return;
    SetText(m.screen, Elem::CodeText1, std::move(text));
    OnTextChange(m);
}

// A character other than a digit wipes the whole entry, with one warning.
void OnTextChange(Machine& m) {
    GameState& s = m.state;
    if (s.nonDigitTyped != 1) return;
    s.nonDigitTyped = 0;
    m.platform->ShowLettered({LETTERED("Message", "N U M B E R   O N L Y"), {}},
                             LETTERED("Title", "Inform"), MessageButtons::Ok);
    SetEntryText(m, "");
    SetFocus(m.screen, Elem::CodeText1);
}

void EntryKeyRules(Machine& m, int code) {
    if (code == kEnter) SetFocus(m.screen, Elem::CodeCommand1);
    bool allowed =
        code == kEnter || code == kBackspace || code == kEsc || (code >= '0' && code <= '9');
    if (!allowed) m.state.nonDigitTyped = 1;
    if (code == kEsc) BackToTheGame(m);
}

// What any entry box does with the key once the dialog's own rules have run.
void EntryEdit(Machine& m, int code) {
    const Element& entry = At(m.screen, Elem::CodeText1);
    std::string text = entry.text;
    if (code >= 32 && code <= 126 && static_cast<int>(text.size()) < entry.maxLength)
        text += static_cast<char>(code);
    if (code == kBackspace && !text.empty()) text.pop_back();
    SetEntryText(m, std::move(text));
}

std::string HandCode(const GameState& s) {
    long long sum = 0;
    for (int p = 1; p <= 5; ++p)
        sum += Card(s, p);
    return sum > 0 ? std::to_string(sum) : "";
}

void AcceptCode(Machine& m) {
    SetMaxLength(m.screen, Elem::CodeText1, 4);
    SetForeColour(m.screen, Elem::CodeLabel1, PaletteColour(14));
    SetCaption(m.screen, Elem::CodeLabel1, "Add :");
    SetForeColour(m.screen, Elem::CodeText1, PaletteColour(10));
    SetFocus(m.screen, Elem::CodeText1);
    SetEntryText(m, "");
    // The amount shows as typed.
    SetPasswordChar(m.screen, Elem::CodeText1, "");
    m.state.dialogStage = 1;
    m.state.addAmount = 0;
}

void CheckCode(Machine& m) {
    const std::string& typed = At(m.screen, Elem::CodeText1).text;
    std::string handCode = m.handCode ? HandCode(m.state) : "";
    bool accepted = (!m.accessCode.empty() && typed == m.accessCode) ||
                    (!handCode.empty() && typed == handCode);
    if (accepted) {
        AcceptCode(m);
        return;
    }
    m.notices.push_back({NoticeKind::WrongCode, ""});
    m.platform->ShowLettered({LETTERED("Message", "I N C O R R E C T    C O D I N G"), {}},
                             LETTERED("Title", "Inform"), MessageButtons::Ok);
    // An operator locked out by a refused settings file learns why.
    if (m.accessCode.empty() && m.accessCodeProblem)
        m.platform->ShowLettered(*m.accessCodeProblem, "Quibo", MessageButtons::Ok);
    SetEntryText(m, "");
    SetFocus(m.screen, Elem::CodeText1);
}

// The entry holds at most four digits, so one visit adds at most 9999.
void AddAmount(Machine& m) {
    const std::string& typed = At(m.screen, Elem::CodeText1).text;
    Whole amount = 0;
    std::from_chars(typed.data(), typed.data() + typed.size(), amount);
    m.state.addAmount = amount;
    m.state.credit += m.state.addAmount;
    LimitMoney(m.state);
    SetNumberCaption(m.screen, Elem::LabelM, m.state.credit);
    BackToTheGame(m);
}

}  // namespace

void OpenOperatorDialog(Machine& m) {
    m.notices.push_back({NoticeKind::DialogOpened, ""});
    m.state.dialogStage = 0;
    ShowWindow(m.screen, Window::Code, true);
    SetForeColour(m.screen, Elem::CodeLabel1, PaletteColour(15));
    SetCaption(m.screen, Elem::CodeLabel1, "Code :");
    SetForeColour(m.screen, Elem::CodeText1, PaletteColour(15));
    SetMaxLength(m.screen, Elem::CodeText1, 6);
    ShowWindow(m.screen, Window::Main, false);
    SetPasswordChar(m.screen, Elem::CodeText1, "*");
    SetEntryText(m, "");
    SetFocus(m.screen, Elem::CodeText1);
}

void DeliverDialogKey(Machine& m, int code) {
    if (m.ended || !DialogOpen(m)) return;
    Elem focus = m.screen.focus;
    if (focus == Elem::CodeText1) {
        EntryKeyRules(m, code);
        EntryEdit(m, code);
        return;
    }
    if (code != kEnter && code != kSpace) return;
    if (focus == Elem::CodeCommand1) ClickDialogOk(m);
    if (focus == Elem::CodeCommand2) ClickDialogCancel(m);
}

void ClickDialogOk(Machine& m) {
    if (m.ended || !DialogOpen(m)) return;
    if (m.state.dialogStage == 1)
        AddAmount(m);
    else
        CheckCode(m);
}

void ClickDialogCancel(Machine& m) {
    if (m.ended || !DialogOpen(m)) return;
    BackToTheGame(m);
}

}  // namespace quibo
