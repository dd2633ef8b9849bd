// The dump of a running machine: its state record and its screen model as JSON.
#pragma once

#include <nlohmann/json.hpp>

#include "core/machine.h"

namespace quibo {

nlohmann::ordered_json StateJson(const GameState& s);
nlohmann::ordered_json ScreenJson(const Screen& screen);
// {"state": ..., "screen": ...}
nlohmann::ordered_json DumpJson(const Machine& m);

// One JSON line. Texts that are not UTF-8 (the scrambled save line) get the
// replacement character instead of stopping the dump.
std::string JsonLine(const nlohmann::ordered_json& value);

}  // namespace quibo
