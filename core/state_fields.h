// Every field of the game state record by name, in record order: what a dump
// prints and what tests walk over.
#pragma once

#include <span>
#include <string_view>
#include <variant>

#include "core/game_state.h"

namespace quibo {

using FieldPointer = std::variant<Whole GameState::*, Money GameState::*, Short16 GameState::*,
                                  HalfStep GameState::*, Seconds GameState::*, Text GameState::*>;

struct StateField {
    std::string_view name;
    FieldPointer field;
};

std::span<const StateField> StateFields();

}  // namespace quibo
