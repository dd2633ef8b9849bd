// The statistics page's charts, lettered in the player's language on the
// pages' colours: each hand class's share of the hands played out against
// the exact share and its 95% range, the credit after each recorded game,
// and the return so far against the expected return and its 95% band.
#pragma once

#include <QChart>
#include <array>
#include <memory>
#include <vector>

#include "journal/play_statistics.h"
#include "journal/played_games.h"

namespace quibo {

std::unique_ptr<QChart> ClassesChart(const std::array<ClassCount, kHandClassCount>& counts);
std::unique_ptr<QChart> CreditChart(const std::vector<PlayedGame>& games);
std::unique_ptr<QChart> ReturnChart(const std::vector<ReturnPoint>& course, double expected);

}  // namespace quibo
