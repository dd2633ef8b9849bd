// The language the pictures, the help page and the window's own words are
// lettered in. The machine's own message texts and titles are never
// translated, nor are the key names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class QCoreApplication;

namespace quibo {

enum class Lettering { English, Khmer };

// "en" or "km", as --lang and the player's settings spell it.
std::optional<Lettering> LetteringNamed(std::string_view code);
std::string LetteringCode(Lettering lettering);

// Loads the translation built into the program; English needs none. Call
// before any window is made: pictures and the help page take their words
// when they are first drawn. False when the translation cannot be loaded,
// which leaves every word in English.
bool InstallLettering(QCoreApplication& app, Lettering lettering);

}  // namespace quibo
