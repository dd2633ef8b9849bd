// The strategy chart over the game screen, for the stake in force: its lines
// in the player's language, how to read them, and what the chart returns
// against the best holds. The help page leads to it; any key or click
// closes it, and the machine runs on underneath.
#pragma once

#include <QString>

#include "core/game_state.h"
#include "ui/overlay_page.h"

namespace quibo {

// The page's text as HTML, from the chart built in for the stake.
QString ChartPageHtml(int stake);

// The stake of the hand in play, else of the last hand; 1 before any.
int StakeInForce(const GameState& s);

class ChartPage : public OverlayPage {
public:
    explicit ChartPage(QWidget* parent);
    void Open(int stake);
};

}  // namespace quibo
