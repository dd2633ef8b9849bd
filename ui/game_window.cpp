#include "ui/game_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

#include "control/key_handler.h"
#include "sequencer/tick.h"
#include "storage/start_up.h"
#include "ui/qt_keys.h"
#include "ui/qt_platform.h"
#include "ui/screen_painter.h"

namespace quibo {
namespace {

constexpr int kMain = static_cast<int>(Window::Main);

}  // namespace

GameWindow::GameWindow(Machine& machine)
    : machine_(machine),
      paintedRevision_(machine.screen.revision),
      dialog_(machine, [this] { FollowModel(); }) {
    setWindowTitle("Q u i b o");
    resize(kScreenPixelsWide, kScreenPixelsHigh);
    damage_.Collect(machine.screen);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &GameWindow::Tick);
}

void GameWindow::Tick() {
    // A message box runs its own event loop while the engine waits for the
    // answer; a tick from that loop would run the engine inside itself.
    if (QtPlatform::MessageOpen()) return;
    sound_.Follow(machine_, [this] {
        OnTick(machine_);
        FollowModel();
    });
}

void GameWindow::StartTicking() {
    if (!machine_.ended) timer_.start(machine_.screen.interval);
}

void GameWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const ScreenFit fit = FitScreen(size());
    for (const QRect& part : event->region()) {
        painter.fillRect(part, Qt::black);
        QRectF area((QRectF(part).topLeft() - fit.origin) / fit.scale,
                    QSizeF(part.size()) / fit.scale);
        PaintScreen(painter, machine_.screen, fit, area, devicePixelRatioF());
    }
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    // M is the window's own key, for the sound: the machine never sees it.
    if (event->key() == Qt::Key_M) {
        if (!event->isAutoRepeat()) sound_.ToggleMute();
        return;
    }
    // Auto-repeat included: a held key presses again, as the machine expects.
    const int code = KeyCodeOf(event->key(), event->modifiers(), event->nativeScanCode());
    sound_.Follow(machine_, [this, code] {
        OnKeyDown(machine_, code);
        FollowModel();
    });
}

void GameWindow::closeEvent(QCloseEvent* event) {
    // The close box quits the way Esc does, keeping the credit for the next run.
    if (!machine_.ended) SaveAndQuit(machine_);
    event->accept();
}

void GameWindow::FollowModel() {
    const Screen& screen = machine_.screen;
    if (machine_.ended)
        timer_.stop();
    else if (timer_.interval() != screen.interval)
        timer_.setInterval(screen.interval);  // counts from now, so the next tick gets it
    if (screen.revision != paintedRevision_) {
        paintedRevision_ = screen.revision;
        // Only what changed is repainted: an idle table costs almost nothing.
        const ScreenFit fit = FitScreen(size());
        for (const QRect& part : damage_.Collect(screen)) {
            QRectF widget(fit.origin + QPointF(part.topLeft()) * fit.scale,
                          QSizeF(part.size()) * fit.scale);
            update(widget.toAlignedRect().adjusted(-1, -1, 1, 1));
        }
    }
    // Showing before hiding keeps one of the program's windows up at every moment.
    const bool shown = screen.windowVisible[kMain];
    if (shown && !isVisible()) {
        show();
        activateWindow();
    }
    dialog_.Follow();
    if (!shown && isVisible()) hide();
}

}  // namespace quibo
