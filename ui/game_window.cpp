#include "ui/game_window.h"

#include "journal/judged_hands.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

#include "control/key_codes.h"
#include "control/key_handler.h"
#include "journal/judged_hands.h"
#include "screen/calm_view.h"
#include "sequencer/tick.h"
#include "storage/start_up.h"
#include "ui/art/pictures.h"
#include "ui/panel_painter.h"
#include "ui/player_settings.h"
#include "ui/qt_keys.h"
#include "ui/qt_platform.h"
#include "ui/screen_painter.h"
#include "ui/table_part_names.h"

namespace quibo {
namespace {

constexpr int kMain = static_cast<int>(Window::Main);

}  // namespace

GameWindow::GameWindow(Machine& machine, Journal journal)
    : machine_(machine),
      keys_(LoadKeyMap()),
      paintedRevision_(machine.screen.revision),
      litRevision_(machine.screen.revision),
      calm_(LoadCalmMotion()),
      calmScreen_(CalmView(machine.screen)),
      dialog_(
          machine,
          [this](const std::function<void()>& call) { RunStep(StepKind::Dialog, 0, call); },
          [this] { return CodeLockedFor(journal_); }),
      help_(this, keys_),
      chart_(this),
      drill_(this),
      trainer_(this, [this] { OpenDrill(); }),
      panel_(this, [this](const PanelButton& button) { PressPanelButton(button); }),
      journal_(std::move(journal)),
      recall_(this),
      statistics_(this),
      escHint_(this),
      readable_(this),
      voice_(LoadLettering(), LoadVoiceOn(), [this](const QString& why) { VoiceSilenced(why); }) {
    setWindowTitle("Q u i b o");
    resize(kCanvasPixelsWide, kCabinetPixelsHigh);
    damage_.Collect(Shown());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &GameWindow::Tick);
    panel_.Show(PanelLookOf(machine_, PanelSettings()));
    for (QWidget* page : Pages())
        page->installEventFilter(this);
    readable_.Follow(machine_, FitCabinet(size()));
}

void GameWindow::Tick() {
    // A message box runs its own event loop while the engine waits for the
    // answer; a tick from that loop would run the engine inside itself.
    if (QtPlatform::MessageOpen()) return;
    // The game waits while the drill is up, so that leaving it finds the game
    // exactly as it was.
    if (drill_.isVisible()) return;
    RunStep(StepKind::Tick, 0, [this] { OnTick(machine_); });
}

// Every input is one step, and this is the whole of it: the looks before,
// the engine's move, then each watcher in turn. No watcher changes the
// machine; a new one is one line here.
void GameWindow::RunStep(StepKind kind, int key, const std::function<void()>& moveEngine) {
    // Once the game has ended nothing follows, not even a key pressed while
    // the ending sounds: the journal's recorded end stays as it was.
    if (machine_.ended) return;
    // The tutor may stop a costly draw before the machine sees the press.
    if (kind == StepKind::Key && trainer_.HoldsBackDraw(machine_, key)) return;
    Step step = LookBeforeStep(machine_, kind, key);
    sound_.LookBeforeStep(machine_);
    moveEngine();
    FinishStep(step, machine_);
    JournalFollowStep(journal_, machine_, step);
    sound_.PlayCues(machine_, step);
    trainer_.WatchHand(machine_, step);
    KeepJudgedHand();
    escHint_.ExplainEsc(machine_, step);
    RelightPanel();
    RepaintChanges();
    voice_.Tell(readable_.Follow(machine_, FitCabinet(size())));
    FollowWindows();
}

// A verdict that came between steps, with the worth of the holds, is kept
// with the next step: a tick comes within a beat.
void GameWindow::KeepJudgedHand() {
    if (std::optional<JudgedHand> hand = trainer_.TakeJudgedHand())
        JournalJudgedHand(journal_, machine_, std::move(*hand));
}

void GameWindow::StartTicking() {
    if (!machine_.ended) timer_.start(machine_.screen.interval);
}

void GameWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const ScreenFit fit = FitCabinet(size());
    for (const QRect& part : event->region()) {
        painter.fillRect(part, Qt::black);
        QRectF area((QRectF(part).topLeft() - fit.origin) / fit.scale,
                    QSizeF(part.size()) / fit.scale);
        PaintScreen(painter, Shown(), fit, area, devicePixelRatioF());
    }
    // The buttons paint themselves over the face.
    const QRectF panel = PanelArea(fit);
    if (event->region().intersects(panel.toAlignedRect())) PaintPanelFace(painter, panel);
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    const KeyUse use =
        UseOfKey(keys_, KeyCodeOf(event->key(), event->modifiers(), event->nativeScanCode()));
    if (CabinetKey(*event, use)) return;
    // Auto-repeat included: a held key presses again, as the machine expects.
    PressKey(use.code);
}

void GameWindow::PressKey(int code) {
    RunStep(StepKind::Key, code, [this, code] { OnKeyDown(machine_, code); });
}

std::array<QWidget*, 5> GameWindow::Pages() {
    return {&help_, &chart_, &drill_, &recall_, &statistics_};
}

bool GameWindow::ClosePage() {
    for (QWidget* page : Pages())
        if (page->isVisible()) {
            page->hide();
            return true;
        }
    return false;
}

void GameWindow::PressPanelButton(const PanelButton& button) {
    // A click closes a page over the screen and goes no further, as a key does.
    if (ClosePage()) return;
    RunPanelAction(button);
}

void GameWindow::RunPanelAction(const PanelButton& button) {
    switch (button.action) {
        case PanelAction::Key:
            PressKey(button.key);
            break;
        case PanelAction::Help:
            ShowHelp();
            break;
        case PanelAction::Sound:
            ToggleSound();
            break;
        case PanelAction::Voice:
            ToggleVoice();
            break;
        case PanelAction::Trainer:
            CycleTrainer();
            break;
        case PanelAction::Recall:
            recall_.Open(journal_);
            break;
        case PanelAction::Statistics:
            statistics_.Open(journal_);
            break;
    }
}

void GameWindow::mousePressEvent(QMouseEvent* event) {
    // Beside the page: between the buttons, or on a dark one (its click comes here).
    if (ClosePage()) return;
    if (int position = CardPositionAt(CanvasPixelAt(FitCabinet(size()), event->position())))
        PressKey(kKeyDigit1 + position - 1);
}

// By what each button's key would do now, probed afresh whenever the screen changed.
void GameWindow::RelightPanel(bool always) {
    if (!always && machine_.screen.revision == litRevision_) return;
    litRevision_ = machine_.screen.revision;
    PanelLook look = PanelLookOf(machine_, PanelSettings());
    const auto pages = Pages();
    if (std::any_of(pages.begin(), pages.end(), [](QWidget* page) { return page->isVisible(); }))
        look.lit.fill(false);
    panel_.Show(look);
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) RelightPanel(true);
    return QWidget::eventFilter(watched, event);
}

void GameWindow::ShowHelp() {
    help_.show();
    help_.raise();
}

// Between hands only: the practice table takes the screen while the game
// waits, and a hand in play is never left half played. Its hands are the
// journal's: the costliest mistakes, then the closest calls of late; a
// journal that cannot be read leaves it none, and the page says so.
void GameWindow::OpenDrill() {
    if (!TableIdle(machine_.state)) return;
    constexpr int kMistakes = 10, kRecent = 100, kCloseCalls = 5;
    auto drillHands = [](const std::vector<JudgedHand>& judged) {
        std::vector<DrillHand> hands;
        for (const JudgedHand& hand : judged)
            hands.push_back({hand.dealt, static_cast<int>(hand.stake)});
        return hands;
    };
    std::vector<DrillHand> hands;
    try {
        hands =
            PickDrillHands(drillHands(ReadCostliestMistakes(journal_.db, kMistakes)),
                           drillHands(ReadLatestJudgedHands(journal_.db, kRecent)), kCloseCalls);
    } catch (const SqlError&) {
        hands.clear();
    }
    drill_.Open(std::move(hands));
}

void GameWindow::ToggleSound() {
    sound_.ToggleMute();
    PanelLook look = panel_.Look();
    look.muted = sound_.Muted();
    panel_.Show(look);
}

void GameWindow::ToggleVoice() {
    voice_.Toggle();
    SaveVoiceOn(voice_.On());
    ShowVoice();
    if (voice_.On() && !voice_.Silence().isEmpty()) readable_.Tell(voice_.Silence());
}

void GameWindow::VoiceSilenced(const QString& why) {
    ShowVoice();
    readable_.Tell(why);
}

void GameWindow::ShowVoice() {
    PanelLook look = panel_.Look();
    look.voice = PanelSettings().voice;
    panel_.Show(look);
}

PanelLook GameWindow::PanelSettings() const {
    PanelLook settings;
    settings.muted = sound_.Muted();
    settings.trainer = trainer_.Mode();
    settings.voice = !voice_.On()                 ? VoiceLook::Off
                     : voice_.Silence().isEmpty() ? VoiceLook::On
                                                  : VoiceLook::Silent;
    return settings;
}

void GameWindow::ReadAloud(Asking asking, int position) {
    QStringList names;
    for (const TablePart& part : AskedParts(ReadTable(machine_), asking, position))
        names << TablePartName(part);
    const QString words = names.join("; ");
    readable_.Tell(words);
    voice_.SayNow(words);
}

bool GameWindow::CardReadingKey(const QKeyEvent& event, KeyUse use) {
    const int position = use.window ? 0 : HoldPositionOfKey(use.code);
    if (!event.modifiers().testFlag(Qt::ShiftModifier) || position == 0) return false;
    ReadAloud(Asking::Card, position);
    return true;
}

void GameWindow::CycleTrainer() {
    trainer_.NextMode(machine_.state);
    PanelLook look = panel_.Look();
    look.trainer = trainer_.Mode();
    panel_.Show(look);
}

bool GameWindow::CabinetKey(const QKeyEvent& event, KeyUse use) {
    if (drill_.isVisible()) {
        drill_.TakeKey(event);
        return true;
    }
    // F1 on the help page turns to the chart; any other key closes a page,
    // and goes no further.
    if (help_.isVisible() && use == KeyUse{true, kWindowHelp}) {
        help_.hide();
        chart_.Open(StakeInForce(machine_.state));
        return true;
    }
    for (OverlayPage* page :
         {static_cast<OverlayPage*>(&help_), static_cast<OverlayPage*>(&chart_)})
        if (page->isVisible() && TurnPageByKey(*page, event)) return true;
    if (help_.isVisible() || chart_.isVisible() || statistics_.isVisible()) {
        ClosePage();
        return true;
    }
    if (recall_.isVisible()) {
        PageRecall(recall_, event);
        return true;
    }
    if (CardReadingKey(event, use)) return true;
    if (!use.window) return false;
    // A held key acts once.
    if (event.isAutoRepeat()) return true;
    if (use.code == kWindowReadHand)
        ReadAloud(Asking::Hand);
    else if (use.code == kWindowReadMoney)
        ReadAloud(Asking::Money);
    else if (use.code == kWindowFullscreen)
        ToggleFullscreen();
    else if (use.code == kWindowDrill)
        OpenDrill();
    else if (use.code == kWindowCalm)
        ToggleCalm();
    else if (const PanelButton* button = WindowActionKey(use.code))
        RunPanelAction(*button);
    return true;
}

void GameWindow::ToggleCalm() {
    calm_ = !calm_;
    SaveCalmMotion(calm_);
    RepaintChanges(true);
}

void GameWindow::ToggleFullscreen() {
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

void GameWindow::ShowAsRemembered(bool fullscreen) {
    const PlayerSettings settings = LoadPlayerSettings();
    if (!settings.windowGeometry.isEmpty()) restoreGeometry(settings.windowGeometry);
    if (fullscreen || settings.fullscreen)
        showFullScreen();
    else
        show();
}

void GameWindow::resizeEvent(QResizeEvent*) {
    // The pages cover the canvas, wherever the bars leave it.
    const ScreenFit fit = FitCabinet(size());
    const QRectF canvas = CanvasArea(fit);
    readable_.Follow(machine_, fit);
    for (QWidget* page : Pages())
        page->setGeometry(canvas.toAlignedRect());
    trainer_.Place(canvas);
    panel_.Place(PanelArea(fit));
    escHint_.Place(canvas, PromptBand(machine_.screen));
    art::FitPictureCache(size() * devicePixelRatioF());
}

GameWindow::~GameWindow() {
    SavePlayerSettings({saveGeometry(), isFullScreen()});
    // The pages go one by one from here on: none may relight the panel.
    for (QWidget* page : Pages())
        page->removeEventFilter(this);
}

void GameWindow::CloseForSession() {
    closingForSession_ = true;
    close();
}

void GameWindow::FlushJournal() {
    if (journal_.writer) journal_.writer->Flush();
}

void GameWindow::closeEvent(QCloseEvent* event) {
    // Between hands the close box quits the way Esc does, keeping the credit
    // for the next run; a hand in play is kept whole for the next start. The
    // box comes before the program is told to end, or its end would close it.
    auto tellKept = [this] {
        machine_.platform->ShowLettered(
            {LETTERED("Message",
                      "The hand in play is kept: Quibo brings it back as it stands at the next "
                      "start."),
             {}},
            "Quibo", MessageButtons::Ok);
    };
    if (!machine_.ended)
        JournalClose(journal_, machine_, closingForSession_ ? "session" : "window",
                     closingForSession_ ? std::function<void()>() : tellKept);
    event->accept();
}

void GameWindow::RepaintChanges(bool always) {
    const Screen& screen = machine_.screen;
    // What stands still may change without the screen changing: a prompt
    // that ends while blinked out, so the calm view is looked at every step.
    if (!always && !calm_ && screen.revision == paintedRevision_) return;
    paintedRevision_ = screen.revision;
    if (calm_) calmScreen_ = CalmView(screen);
    // Only what changed is repainted: an idle table costs almost nothing.
    const ScreenFit fit = FitCabinet(size());
    for (const QRect& part : damage_.Collect(Shown())) {
        QRectF widget(fit.origin + QPointF(part.topLeft()) * fit.scale,
                      QSizeF(part.size()) * fit.scale);
        update(widget.toAlignedRect().adjusted(-1, -1, 1, 1));
    }
}

void GameWindow::FollowWindows() {
    const Screen& screen = machine_.screen;
    if (machine_.ended)
        timer_.stop();
    else if (timer_.interval() != screen.interval)
        timer_.setInterval(screen.interval);  // counts from now, so the next tick gets it
    // Showing before hiding keeps one of the program's windows up at every moment.
    const bool shown = screen.windowVisible[kMain];
    if (shown && !isVisible()) {
        show();
        activateWindow();
    }
    dialog_.ShowModel();
    if (!shown && isVisible()) hide();
}

}  // namespace quibo
