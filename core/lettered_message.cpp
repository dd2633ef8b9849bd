/*
 * Builds a message's text by putting each matching value in place of its "%1" to "%9" and copying
 * every other character.
 */
#include "core/lettered_message.h"

namespace quibo {

std::string FillForm(std::string_view form, const std::vector<std::string>& values) {
    std::string text;
    for (std::size_t i = 0; i < form.size(); ++i) {
        // With two values, "%3" and "%0" are copied as text.
        const bool placeholder = form[i] == '%' && i + 1 < form.size() && form[i + 1] >= '1' &&
                                 form[i + 1] <= '9' &&
                                 static_cast<std::size_t>(form[i + 1] - '1') < values.size();
        if (!placeholder) {
            text += form[i];
            continue;
        }
        text += values[static_cast<std::size_t>(form[i + 1] - '1')];
        // Skips the digit, so the inserted value is never scanned.
        ++i;
    }
    return text;
}

}  // namespace quibo
