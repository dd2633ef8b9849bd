// The trainer on the game screen: a panel in the free band under the cards
// that shows the best hold of the hand dealt, the machine's suggestion, how
// the player's holds compared at the draw and the run's mistakes; as the
// tutor it also warns before a costly draw. T goes through its modes (kept
// with the player's settings). It only reads the state
// record; the worth of the holds is worked out on Qt's thread pool, so a
// tick never waits for it.
#pragma once

#include <QFutureWatcher>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/machine.h"
#include "journal/records.h"
#include "trainer/trainer_session.h"

namespace quibo {

// Where the panel sits on the canvas at 1x: between the prompt line and the
// quit and signature lines, as wide as the pay table and the bonus panel.
inline const QRectF kTrainerPanelArea(42, 499, 709, 73);

// One line of the panel: a heading, the cards a hold keeps (none for a line
// without a hold), a return and a remark.
struct TrainerLine {
    QString heading;
    std::optional<int> marks;
    QString figure;
    QString remark;
    enum class Tone { Quiet, Good, Bad } tone = Tone::Quiet;
};
std::array<TrainerLine, 4> TrainerLines(const TrainerSession& session);

// "A♠ 10♥ Jk" for the positions in `marks`, "-" for the others.
QString KeptCardsText(const HandCards& cards, int marks);

struct ValuedDeal {
    std::uint64_t deal = 0;
    HoldValues values;
};

// The panel's DRILL button, at 1x inside the panel: a click on it opens the
// drill as D does.
inline const QRectF kDrillButton(640, 3, 64, 16);

class TrainerPanel : public QWidget {
public:
    TrainerPanel(QWidget* parent, std::function<void()> openDrill);

    TrainerMode Mode() const { return mode_; }
    bool On() const { return mode_ != TrainerMode::Off; }
    // T: off, the coach, the tutor, off again (kept with the player's settings).
    void NextMode(const GameState& s);
    // Before the window's step for a key: the tutor holds back a press that
    // would draw with holds that give up too much, and says so; the machine
    // never sees that press.
    bool HoldsBackDraw(const Machine& m, int key);
    // The window's step: watches the hand (a deal asks for the worth of its
    // holds, a draw is judged).
    void WatchHand(const Machine& m, const Step& step);
    // The hand judged last, once: the verdict may come with a step or
    // between steps, when the worth of the holds is worked out.
    std::optional<JudgedHand> TakeJudgedHand();
    // The panel's place in a widget of this size, wherever the screen is fitted.
    void Place(const QRectF& canvasInWidget);

protected:
    void paintEvent(QPaintEvent* event) override;
    // A click beside the DRILL button goes on to the window underneath.
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Watch(const GameState& s);
    void TakeAnswer();
    void Show();

    TrainerMode mode_ = TrainerMode::Off;
    double tutorShare_ = 0;
    TrainerSession session_;
    std::uint64_t dealTaken_ = 0;  // the deal whose judged hand was taken last
    QFutureWatcher<ValuedDeal> worker_;
    std::function<void()> openDrill_;
};

}  // namespace quibo
