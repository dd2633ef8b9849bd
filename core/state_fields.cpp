#include "core/state_fields.h"

namespace quibo {

namespace {
// From the record's own list, so that every field is printed.
constexpr StateField kFields[] = {
#define QUIBO_STATE_FIELD(kind, name) StateField{#name, &GameState::name},
#include "core/game_state.def"
#undef QUIBO_STATE_FIELD
};
}  // namespace

std::span<const StateField> StateFields() {
    return kFields;
}

}  // namespace quibo
