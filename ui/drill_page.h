// The drill's practice table over the game screen: the player's own hands
// dealt again, held with 1 to 5 (or a click on a card), drawn with Enter, and
// judged as the trainer judges; Enter again deals the next. D or Esc leaves,
// and the game underneath is as it was: the practice table plays for no
// credit and writes nothing.
#pragma once

#include <QKeyEvent>
#include <QStringList>
#include <QWidget>
#include <random>

#include "trainer/drill.h"

namespace quibo {

// The lines under the cards: what to do or what the draw made, the verdict,
// and the drill's score.
QStringList DrillLines(const Drill& drill);

class DrillPage : public QWidget {
public:
    explicit DrillPage(QWidget* parent);

    // Shows the table with the first of these hands, or, with none, how the
    // drill gets its hands.
    void Open(std::vector<DrillHand> hands);
    // Every key while the table is up comes here, and goes no further.
    void TakeKey(const QKeyEvent& event);
    const Drill& Table() const { return drill_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Hold(int position);
    void DrawOrDeal();

    Drill drill_;
    std::mt19937_64 random_{std::random_device{}()};
};

}  // namespace quibo
