// The game screen on the desktop: paints the screen model and hands key
// presses and timer ticks to the engine. It keeps no game state of its own;
// it owns the operator dialog's window, which the model shows and hides.
#pragma once

#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

#include "core/machine.h"
#include "input/key_map.h"
#include "journal/journal.h"
#include "reading/asked_reading.h"
#include "ui/button_panel.h"
#include "ui/chart_page.h"
#include "ui/code_dialog.h"
#include "ui/drill_page.h"
#include "ui/esc_hint.h"
#include "ui/help_page.h"
#include "ui/recall_page.h"
#include "ui/screen_painter.h"
#include "ui/sound_player.h"
#include "ui/statistics_page.h"
#include "ui/table_accessibility.h"
#include "ui/trainer_panel.h"
#include "ui/voice.h"

namespace quibo {

class GameWindow : public QWidget {
public:
    // The journal, when the run keeps one, follows every step the window runs.
    explicit GameWindow(Machine& machine, Journal journal = {});
    // Remembers the window's place, size and fullscreen for the next run,
    // however the program ends.
    ~GameWindow() override;

    // Starts the tick at the model's interval, unless the program has already ended.
    void StartTicking();
    // Shows the window at its remembered place and size, fullscreen if it was
    // left so or if `fullscreen` asks for it.
    void ShowAsRemembered(bool fullscreen);
    // One beat of the timer.
    void Tick();
    // The desktop session ends (or the program is told to stop): closes as
    // the close box does, without a box that would hold the session up.
    void CloseForSession();
    // Waits until every step the journal was handed is on disk.
    void FlushJournal();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A click on a card is its hold key.
    void mousePressEvent(QMouseEvent* event) override;
    // A page shown or hidden relights the panel.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Every input reaches the machine as one step through here, its watchers
    // following it in a written order.
    void RunStep(StepKind kind, int key, const std::function<void()>& moveEngine);
    // Keeps the trainer's newest judged hand in the journal.
    void KeepJudgedHand();
    // Repaints what the step changed on the screen as it is shown; `always`
    // looks even when the machine's screen has not changed.
    void RepaintChanges(bool always = false);
    // The machine's screen, or its calm view.
    const Screen& Shown() const { return calm_ ? calmScreen_ : machine_.screen; }
    void ToggleCalm();
    // Brings the timer, the windows and the operator dialog up to date.
    void FollowWindows();
    // Every key press and click reaches the machine through here.
    void PressKey(int code);
    void PressPanelButton(const PanelButton& button);
    // What a panel button does, whether clicked or its key pressed.
    void RunPanelAction(const PanelButton& button);
    // Lights the panel's buttons by what their keys would do now, all dark
    // while a page is up (a click then only closes it); `always` looks even
    // when the machine's screen has not changed.
    void RelightPanel(bool always = false);
    // The pages laid over the screen.
    std::array<QWidget*, 5> Pages();
    void ShowHelp();
    void OpenDrill();
    // Hides the page over the screen if one is up; true when one was.
    bool ClosePage();
    void ToggleSound();
    void ToggleVoice();
    // The VOICE button as the voice stands; and why it is silent, when it turns out so.
    void ShowVoice();
    void VoiceSilenced(const QString& why);
    // The window's own settings as the panel shows them.
    PanelLook PanelSettings() const;
    // Reads what a reading key asks for to the screen reader and the voice.
    void ReadAloud(Asking asking, int position = 0);
    // Shift with a hold key reads that card; true when the key was one.
    bool CardReadingKey(const QKeyEvent& event, KeyUse use);
    void CycleTrainer();
    // The keys the window keeps for itself (F1, F2, F11, M, T, D, S, C unless
    // moved) and those of its pages; true when it took the key.
    bool CabinetKey(const QKeyEvent& event, KeyUse use);
    void ToggleFullscreen();

    Machine& machine_;
    const KeyMap keys_;
    QTimer timer_;
    std::uint64_t paintedRevision_;
    std::uint64_t litRevision_;
    // Calm motion paints the calm view of the screen, made afresh each step.
    bool calm_;
    Screen calmScreen_;
    ScreenDamage damage_;
    CodeDialog dialog_;
    HelpPage help_;
    ChartPage chart_;
    DrillPage drill_;
    SoundPlayer sound_;
    TrainerPanel trainer_;
    ButtonPanel panel_;
    Journal journal_;
    RecallPage recall_;
    StatisticsPage statistics_;
    EscHint escHint_;
    TableAccessibility readable_;
    Voice voice_;
    bool closingForSession_ = false;
};

}  // namespace quibo
