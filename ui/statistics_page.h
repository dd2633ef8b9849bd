// The statistics page over the game screen (S): the recorded games in three
// charts, each hand class's share against the exact one, the credit after
// each game, and the return so far against the expected return, with the
// ranges that 95% of players fall in. Any key or a click closes it; the
// machine runs on underneath.
#pragma once

#include <QChart>
#include <QGraphicsScene>
#include <QString>
#include <QWidget>
#include <vector>

#include "journal/journal.h"
#include "journal/played_games.h"

namespace quibo {

class StatisticsPage : public QWidget {
public:
    explicit StatisticsPage(QWidget* parent);

    // Reads the journal afresh and draws its games.
    void Open(Journal& journal);
    // What the page shows, laid out at the canvas's size at 1x.
    const std::vector<QChart*>& Charts() const { return charts_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Draw(const std::vector<PlayedGame>& games);

    QGraphicsScene scene_;  // owns the charts
    std::vector<QChart*> charts_;
    QString heading_;
};

}  // namespace quibo
