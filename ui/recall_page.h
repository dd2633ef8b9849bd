// The recall pages over the game screen (F2): the last ten games, newest
// first, each opening on the whole game at once (its dealt and final hand as
// small cards, the holds marked, the row won, the double-ups and the credit
// before and after), then step by step as the machine's own screen showed
// it; the meters, with the trainer's all-time grade, after the oldest game,
// then the newest events of the event log. Left and Right step through the
// game in view, stopping at its first and last step; Up and Down change the
// game, each opening on its whole game, and Down past the oldest reaches the
// meters, then the events. The window closes the pages on any other key.
// The machine runs on underneath.
#pragma once

#include <QKeyEvent>
#include <QWidget>
#include <vector>

#include "journal/journal.h"
#include "journal/recall_steps.h"
#include "journal/records.h"

namespace quibo {

// The pages' letters at 1x, and the events page's lines.
inline constexpr int kRecallLetterPixels = 14;
inline constexpr int kEventsShown = 25;

class RecallPage : public QWidget {
public:
    explicit RecallPage(QWidget* parent);

    // Reads the journal afresh and shows the newest game.
    void Open(Journal& journal);
    // -1 towards newer games, +1 towards older ones and the meters.
    void ChangeGame(int step);
    // -1 a step back in the game in view, +1 a step on.
    void StepThrough(int step);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void ShowGame(int page);
    QString Heading(const GameRecord& game) const;
    QString StepName() const;
    void PaintGame(QPainter& painter, const GameRecord& game);
    void PaintMeters(QPainter& painter);
    void PaintEvents(QPainter& painter);

    std::vector<GameRecord> games_;
    Meters meters_;
    std::vector<EventRecord> events_;
    bool available_ = false;
    int page_ = 0;                   // games_.size() is the meters page, then the events
    int step_ = 0;                   // 0 the whole game at once, then its steps from 1
    std::vector<RecallStep> steps_;  // the game's in view
};

// A key while the pages are up: Left and Right step, Up and Down change the
// game, any other key closes them; none reaches the machine.
void PageRecall(RecallPage& page, const QKeyEvent& event);

}  // namespace quibo
