#include "ui/code_dialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "control/key_codes.h"
#include "control/operator_dialog.h"
#include "ui/cabinet_geometry.h"
#include "ui/qt_style.h"

namespace quibo {
namespace {

constexpr int kCode = static_cast<int>(Window::Code);
constexpr Elem kElems[] = {Elem::CodeLabel1, Elem::CodeText1, Elem::CodeCommand1,
                           Elem::CodeCommand2};

QRect PixelBox(const Element& e) {
    return DialogPixels(e.left, e.top, e.width, e.height);
}

QString Css(Rgb c) {
    return QString("rgb(%1, %2, %3)").arg(c.r).arg(c.g).arg(c.b);
}

// Colours go through the style sheet because the masking character can only
// go there, and a widget's palette does not reliably survive a style sheet.
QString StyleSheetOf(const Element& e) {
    QString sheet = QString("color: %1;").arg(Css(e.fore));
    if (e.back) sheet += QString(" background-color: %1;").arg(Css(*e.back));
    // The native frame takes its shade from the background and would vanish
    // on black; a fixed sunken frame shows on any.
    if (e.kind == ElementKind::TextBox) sheet += " border: 2px inset rgb(128, 128, 128);";
    if (!e.passwordChar.empty())
        sheet += QString(" lineedit-password-character: %1;")
                     .arg(QString::fromStdString(e.passwordChar).front().unicode());
    return sheet;
}

// The character a key types, as the dialog's key rules know it; 0 for none.
int CharacterCode(const QKeyEvent& key) {
    switch (key.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return kKeyEnter;
        case Qt::Key_Backspace:
            return kKeyBackspace;
        case Qt::Key_Escape:
            return kKeyEsc;
        default:
            return key.text().isEmpty() ? 0 : key.text().front().unicode();
    }
}

}  // namespace

CodeDialog::CodeDialog(Machine& machine, StepRunner runStep, LockedFor lockedFor)
    : machine_(machine), runStep_(std::move(runStep)), lockedFor_(std::move(lockedFor)) {
    setWindowTitle("Form1");
    setFixedSize(261, 90);
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (Elem id : kElems) {
        QWidget* widget = WidgetOf(id);
        // Focus moves only when the model moves it, never by Tab or a click.
        widget->setFocusPolicy(Qt::NoFocus);
        widget->installEventFilter(this);
    }
    // The entry shows text; no paste, drop, menu or input method may change it.
    entry_.setContextMenuPolicy(Qt::NoContextMenu);
    entry_.setAcceptDrops(false);
    entry_.setAttribute(Qt::WA_InputMethodEnabled, false);
    lockout_.setGeometry(0, 2, 261, 16);
    lockout_.setAlignment(Qt::AlignCenter);
    lockout_.setStyleSheet("color: rgb(255, 0, 0);");
    lockout_.hide();
    connect(&ok_, &QPushButton::clicked, this, [this] {
        if (!LockedOut()) runStep_([this] { ClickDialogOk(machine_); });
    });
    connect(&cancel_, &QPushButton::clicked, this,
            [this] { runStep_([this] { ClickDialogCancel(machine_); }); });
    ShowModel();
}

QWidget* CodeDialog::WidgetOf(Elem id) {
    switch (id) {
        case Elem::CodeText1:
            return &entry_;
        case Elem::CodeCommand1:
            return &ok_;
        case Elem::CodeCommand2:
            return &cancel_;
        default:
            return &label_;
    }
}

bool CodeDialog::LockedOut() {
    if (machine_.state.dialogStage != 0 || lockedFor_() <= 0) return false;
    ShowLockout();
    return true;
}

// Counts down with the ticks, which bring every window up to date.
void CodeDialog::ShowLockout() {
    if (!machine_.screen.windowVisible[kCode]) return lockout_.hide();
    const std::int64_t left = lockedFor_();
    const bool locked = left > 0 && machine_.state.dialogStage == 0;
    if (locked)
        lockout_.setText(
            QCoreApplication::translate("CodeDialog", "Too many wrong codes: wait %1 s")
                .arg((left + 999) / 1000));
    lockout_.setVisible(locked);
}

void CodeDialog::ShowModel() {
    const Screen& screen = machine_.screen;
    ShowLockout();
    if (screen.revision == followedRevision_) return;
    followedRevision_ = screen.revision;
    for (Elem id : kElems) {
        const Element& e = At(screen, id);
        QWidget* widget = WidgetOf(id);
        widget->setFont(FreeFont(e.font));
        const QString sheet = StyleSheetOf(e);
        if (widget->styleSheet() != sheet) widget->setStyleSheet(sheet);
        widget->setGeometry(PixelBox(e));
        widget->setVisible(e.visible);
    }
    const Element& label = At(screen, Elem::CodeLabel1);
    label_.setText(QString::fromStdString(label.caption));
    if (label.autoSize)
        label_.resize(std::max(label_.width(), label_.sizeHint().width()), label_.height());
    ok_.setText(QString::fromStdString(At(screen, Elem::CodeCommand1).caption));
    cancel_.setText(QString::fromStdString(At(screen, Elem::CodeCommand2).caption));

    const Element& entry = At(screen, Elem::CodeText1);
    constexpr int kNoLimit = 32767;  // a length of 0 sets no limit
    entry_.setMaxLength(entry.maxLength > 0 ? entry.maxLength : kNoLimit);
    entry_.setEchoMode(entry.passwordChar.empty() ? QLineEdit::Normal : QLineEdit::Password);
    const QString text = QString::fromStdString(entry.text);
    if (entry_.text() != text) entry_.setText(text);

    // The keyboard drives this dialog, so the focused button always shows its mark.
    setAttribute(Qt::WA_KeyboardFocusChange);
    WidgetOf(screen.focus)->setFocus();
    const bool shown = screen.windowVisible[kCode];
    if (shown && !isVisible()) {
        show();
        activateWindow();
    } else if (!shown && isVisible()) {
        hide();
    }
}

// Painted rather than set in the palette, which the widgets would inherit
// and draw their frames and focus marks from.
void CodeDialog::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), Qt::black);
}

bool CodeDialog::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            // Every key is the engine's; those that type nothing do nothing.
            // Enter or Space on the Ok button checks the code, as a click does.
            if (const int code = CharacterCode(static_cast<const QKeyEvent&>(*event))) {
                const bool checksCode = machine_.screen.focus == Elem::CodeCommand1 &&
                                        (code == kKeyEnter || code == kKeySpace);
                if (!(checksCode && LockedOut()))
                    runStep_([this, code] { DeliverDialogKey(machine_, code); });
            }
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            // No caret moves, selections or middle-button pastes in the entry.
            return watched == &entry_;
        default:
            return false;
    }
}

void CodeDialog::closeEvent(QCloseEvent* event) {
    // The close box is Cancel; whether the window goes is the model's to say.
    event->ignore();
    runStep_([this] { ClickDialogCancel(machine_); });
}

}  // namespace quibo
