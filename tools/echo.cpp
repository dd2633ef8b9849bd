/*
 * Quotes an input word for an error message, cutting a long word at 80 bytes on a UTF-8 character
 * boundary and adding an ellipsis.
 */
#include "tools/echo.h"

namespace quibo {

std::string Echo(std::string_view word) {
    constexpr std::size_t kLongestShown = 80;
    if (word.size() <= kLongestShown) return "'" + std::string(word) + "'";
    std::size_t cut = kLongestShown;
    // Not inside a UTF-8 character.
    while (cut > 0 && (static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80)
        --cut;
    return "'" + std::string(word.substr(0, cut)) + "…'";
}

}  // namespace quibo
