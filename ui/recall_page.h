// The recall pages over the game screen (F2): the last ten games, newest
// first, one a page, each with its dealt and final hand as small cards, the
// holds marked, the row won, the double-ups and the credit before and after;
// the meters, with the trainer's all-time grade, on the last page. Left and Right turn the pages;
// the window closes it on any other key. The machine runs on underneath.
#pragma once

#include <QKeyEvent>
#include <QWidget>
#include <vector>

#include "journal/journal.h"
#include "journal/records.h"

namespace quibo {

// The pages' letters at 1x, and where the meters page letters its lines:
// the names from the left margin, the values in a column of their own.
inline constexpr int kRecallLetterPixels = 14;
inline constexpr double kMeterNameLeft = 30;
inline constexpr double kMeterValueLeft = 330;

// One line of the meters page, in the chosen lettering.
struct MeterLine {
    QString name;
    QString value;
};
std::vector<MeterLine> MeterLines(const Meters& meters);

class RecallPage : public QWidget {
public:
    explicit RecallPage(QWidget* parent);

    // Reads the journal afresh and shows the newest game.
    void Open(Journal& journal);
    // -1 towards newer games, +1 towards older ones and the meters.
    void Turn(int step);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void PaintGame(QPainter& painter, const GameRecord& game);
    void PaintMeters(QPainter& painter);

    std::vector<GameRecord> games_;
    Meters meters_;
    bool available_ = false;
    int page_ = 0;  // games_.size() is the meters page
};

// A key while the pages are up: Left and Right turn them and any other key
// closes them; none reaches the machine.
void PageRecall(RecallPage& page, const QKeyEvent& event);

}  // namespace quibo
