// The operator dialog on the desktop: real Qt widgets placed as the model's
// frmCode elements are. They only show the model and hand keys and clicks to
// the engine; the engine alone edits the text, moves the focus and decides
// when the window is shown.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/machine.h"

namespace quibo {

class CodeDialog : public QWidget {
public:
    // Each engine call made from this window is run by `runStep`, which must
    // run it as one step of the machine and then bring every window, this
    // one included, up to date with the model.
    using StepRunner = std::function<void(const std::function<void()>& engineCall)>;
    // How many milliseconds codes are still refused after too many wrong ones;
    // 0 when they are taken.
    using LockedFor = std::function<std::int64_t()>;
    CodeDialog(Machine& machine, StepRunner runStep, LockedFor lockedFor);

    // Mirrors the model: the elements, the focus and whether this window is
    // up; and the lockout, while there is one.
    void ShowModel();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* WidgetOf(Elem id);
    // True while the code is asked for and the lockout refuses codes; the
    // wait is shown then.
    bool LockedOut();
    void ShowLockout();

    Machine& machine_;
    StepRunner runStep_;
    LockedFor lockedFor_;
    QLabel lockout_{this};
    QLabel label_{this};
    QLineEdit entry_{this};
    QPushButton ok_{this};
    QPushButton cancel_{this};
    std::optional<std::uint64_t> followedRevision_;
};

}  // namespace quibo
