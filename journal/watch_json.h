// The game in progress as JSON, for the machine snapshot: a restart that
// brings a hand back goes on recording the same game.
#pragma once

#include <nlohmann/json.hpp>

#include "journal/game_watch.h"

namespace quibo {

nlohmann::json WatchJson(const GameWatch& w);
// Throws nlohmann's exceptions when the JSON is not a game watch.
GameWatch WatchOf(const nlohmann::json& j);

}  // namespace quibo
