// The save file's text: nine scrambled lines, each the decimal text of one
// value, and the reader that turns any line back into a number.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"

namespace quibo {

// Every character is shifted by this offset; blank, sign, point and digits
// all land on codes 33..255, so no scrambled character is a line end.
inline constexpr int kScrambleOffset = 100;

// " 1000", " 0", "-5": a blank for zero and positive values.
std::string SaveNumberText(long long value);
std::string Scramble(std::string_view plain);
// None when a character lies below the offset.
std::optional<std::string> Unscramble(std::string_view scrambled);

// Leading blanks, an optional minus, digits with an optional fraction and
// exponent; whatever cannot continue the number ends it. No number reads 0.
double ReadNumber(std::string_view text);

// The nine lines of a save, unscrambled: credit, W pool, history 1..7.
std::vector<std::string> SaveLines(const GameState& s);

struct Resumed {
    Whole credit;
    Whole wPool;
    std::array<Whole, 7> history;
};
// The values of unscrambled lines; a missing line reads 0. None when the
// credit or the W pool does not fit in 32 bits. A history card outside
// 0..52 reads as 0: there is no picture for it.
std::optional<Resumed> ReadSave(const std::vector<std::string>& lines);

}  // namespace quibo
