// One step of a recalled game over the recall page: the machine's screen as
// it stood at that step, drawn by the screen painter, with a large RECALL
// mark across it and a band naming the game and the step, so that a recalled
// screen is never taken for the game in play.
#pragma once

#include <QPainter>
#include <QString>
#include <QWidget>
#include <string>

#include "journal/recall_steps.h"
#include "journal/records.h"

namespace quibo {

// How a guess ended, as the journal records it: "won", "lost" or "none".
QString OutcomeText(const std::string& outcome);

// "Dealt", "Held", "Drawn: FULL HOUSE", "Double-up 1: Big, won", "End: ...".
QString RecallStepName(const RecallStep& step, const GameRecord& game);

// Paints the whole page: the step's screen, the mark, and at the foot the
// game's heading, the step's name and the keys.
void PaintRecallStep(QPainter& painter, const QWidget& page, const RecallStep& step,
                     const QString& heading, const QString& name, const QString& keys);

}  // namespace quibo
