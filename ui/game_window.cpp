#include "ui/game_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "control/key_handler.h"
#include "core/cards.h"
#include "sequencer/tick.h"
#include "storage/start_up.h"
#include "ui/qt_keys.h"
#include "ui/qt_platform.h"
#include "ui/qt_style.h"

namespace quibo {
namespace {

// The layout's units and the client area they fill at 1x.
constexpr double kUnitsWide = 11230;
constexpr double kUnitsHigh = 9000;
constexpr int kPixelsWide = 781;
constexpr int kPixelsHigh = 600;

constexpr int kMain = static_cast<int>(Window::Main);

QRectF PixelBox(const Element& e) {
    constexpr double sx = kPixelsWide / kUnitsWide;
    constexpr double sy = kPixelsHigh / kUnitsHigh;
    return {e.left * sx, e.top * sy, e.width * sx, e.height * sy};
}

int AlignFlags(Align align) {
    switch (align) {
        case Align::Left:
            return Qt::AlignLeft | Qt::AlignVCenter;
        case Align::Right:
            return Qt::AlignRight | Qt::AlignVCenter;
        case Align::Centre:
            return Qt::AlignCenter;
    }
    return Qt::AlignCenter;
}

void PaintLabel(QPainter& painter, const Element& e) {
    const QFont font = FreeFont(e.font);
    const QString caption = QString::fromStdString(e.caption);
    QRectF box = PixelBox(e);
    if (e.autoSize)
        box.setWidth(std::max(box.width(), QFontMetricsF(font).horizontalAdvance(caption)));
    if (e.back) painter.fillRect(box, ToQColor(*e.back));
    painter.setFont(font);
    painter.setPen(ToQColor(e.fore));
    painter.drawText(box, AlignFlags(e.align), caption);
    if (e.border) {
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void PaintRectangle(QPainter& painter, const Element& e) {
    painter.setPen(QPen(ToQColor(e.fore), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(PixelBox(e).adjusted(1, 1, -1, -1));
}

// Until the artwork is drawn a card shows its rank and suit in letters.
QString PlaceholderText(Elem id, const Element& e) {
    int card = static_cast<int>(id) - static_cast<int>(Elem::Card1) + 1;
    if (card < 1 || card > 52) return QString::fromStdString(e.name);
    static const char* const kRanks[] = {"",  "A", "2", "3",  "4", "5", "6",
                                         "7", "8", "9", "10", "J", "Q", "K"};
    static const char* const kSuits[] = {"", "S", "C", "D", "H"};
    return QString(kRanks[RankOf(card)]) + kSuits[SuitOf(card)];
}

// Stands in for the picture until the artwork is drawn: a box with its name.
void PaintPicture(QPainter& painter, Elem id, const Element& e) {
    if (e.width == 0) return;
    const QRectF box = PixelBox(e);
    painter.setPen(QColor(160, 160, 160));
    painter.setBrush(QColor(64, 64, 64));
    painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    QFont font;
    font.setFamilies(FreeFamilies(""));
    font.setPixelSize(id >= Elem::Card1 && id < Elem::Label1 ? 20 : 9);
    painter.setFont(font);
    painter.drawText(box, Qt::AlignCenter, PlaceholderText(id, e));
}

void PaintElement(QPainter& painter, Elem id, const Element& e) {
    switch (e.kind) {
        case ElementKind::Label:
            PaintLabel(painter, e);
            break;
        case ElementKind::Rectangle:
            PaintRectangle(painter, e);
            break;
        case ElementKind::Picture:
            PaintPicture(painter, id, e);
            break;
        case ElementKind::Timer:
        case ElementKind::TextBox:
        case ElementKind::ListBox:
        case ElementKind::Button:
            break;
    }
}

}  // namespace

GameWindow::GameWindow(Machine& machine)
    : machine_(machine),
      paintedRevision_(machine.screen.revision),
      dialog_(machine, [this] { FollowModel(); }) {
    setWindowTitle("Q u i b o");
    resize(kPixelsWide, kPixelsHigh);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &GameWindow::Tick);
}

void GameWindow::Tick() {
    // A message box runs its own event loop while the engine waits for the
    // answer; a tick from that loop would run the engine inside itself.
    if (QtPlatform::MessageOpen()) return;
    OnTick(machine_);
    FollowModel();
}

void GameWindow::StartTicking() {
    if (!machine_.ended) timer_.start(machine_.screen.interval);
}

void GameWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // One scale for both axes, centred: the screen keeps its shape and the rest stays black.
    const double scale = std::min(width() / double(kPixelsWide), height() / double(kPixelsHigh));
    painter.translate((width() - kPixelsWide * scale) / 2, (height() - kPixelsHigh * scale) / 2);
    painter.scale(scale, scale);
    painter.setClipRect(QRectF(0, 0, kPixelsWide, kPixelsHigh));
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const auto& order = machine_.screen.stacking[kMain];
    for (auto id = order.rbegin(); id != order.rend(); ++id) {
        const Element& e = At(machine_.screen, *id);
        if (e.visible) PaintElement(painter, *id, e);
    }
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    // Auto-repeat included: a held key presses again, as the machine expects.
    OnKeyDown(machine_, KeyCodeOf(event->key(), event->modifiers(), event->nativeScanCode()));
    FollowModel();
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
        update();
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
