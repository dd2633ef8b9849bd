// A message for the player as its English form and the values it names:
// "%1" to "%9" in the form stand for the values in turn. The window letters
// the form in the player's language (the forms are marked LETTERED under the
// context "Message"); the replay, the logs and the tests read the English.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/lettered.h"

namespace quibo {

struct LetteredMessage {
    const char* form = "";
    std::vector<std::string> values;
};

// `form` with each "%N" replaced by the Nth value, in one pass, so that a
// value's own "%2" stays as it is; a "%N" with no value stays too.
std::string FillForm(std::string_view form, const std::vector<std::string>& values);

inline std::string EnglishText(const LetteredMessage& message) {
    return FillForm(message.form, message.values);
}

}  // namespace quibo
