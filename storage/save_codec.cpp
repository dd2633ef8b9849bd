/*
 * Turns game values into save-file text and back. Each value is written as one sign character plus
 * digits and scrambled by adding a fixed offset to every byte. Reading undoes the offset and
 * parses each line leniently into a double with ReadNumber. Rounded then fits that double into a
 * Whole, and ReadSave keeps the credit and W pool only when they fit. It clamps history cards to
 * 0..52.
 */
#include "storage/save_codec.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace quibo {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t SkipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    return i;
}

// The length of the number at `start`: -?(digits[.digits] | .digits)
// ([eE][+-]?digits)?, 0 when there is none. An exponent without digits is
// left out.
std::size_t NumberLength(std::string_view text, std::size_t start) {
    std::size_t i = start;
    if (i < text.size() && text[i] == '-') ++i;
    std::size_t end = SkipDigits(text, i);
    bool digits = end > i;
    // A point counts only when digits follow it: "5." stops before the point and reads 5, while
    // ".5" is taken whole.
    if (end < text.size() && text[end] == '.') {
        std::size_t fraction = SkipDigits(text, end + 1);
        if (fraction > end + 1) {
            end = fraction;
            digits = true;
        }
    }
    if (!digits) return 0;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t j = end + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        std::size_t exponent = SkipDigits(text, j);
        if (exponent > j) end = exponent;
    }
    return end - start;
}

// Rounded half to even; none outside the 32-bit signed range.
std::optional<Whole> Rounded(double value) {
    double whole = std::nearbyint(value);
    // The negated test also turns NaN away, since every comparison with NaN is false.
    if (!(whole >= std::numeric_limits<Whole>::min() && whole <= std::numeric_limits<Whole>::max()))
        return std::nullopt;
    return static_cast<Whole>(whole);
}

}  // namespace

std::string SaveNumberText(long long value) {
    // The magnitude is printed and the sign chosen apart from it, so every line starts with
    // exactly one sign character.
    return (value < 0 ? "-" : " ") + std::to_string(value < 0 ? -value : value);
}

std::string Scramble(std::string_view plain) {
    std::string scrambled(plain);
    for (char& c : scrambled)
        c = static_cast<char>(static_cast<unsigned char>(c) + kScrambleOffset);
    return scrambled;
}

std::optional<std::string> Unscramble(std::string_view scrambled) {
    std::string plain(scrambled);
    for (char& c : plain) {
        int code = static_cast<unsigned char>(c);
        // Checking before subtracting keeps every result in 0..155. One bad byte refuses the whole
        // line.
        if (code < kScrambleOffset) return std::nullopt;
        c = static_cast<char>(code - kScrambleOffset);
    }
    return plain;
}

double ReadNumber(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && text[start] == ' ')
        ++start;
    // Only the leading number is taken: " 12abc" reads 12 and "abc" reads 0.
    std::string_view number = text.substr(start, NumberLength(text, start));
    if (number.empty()) return 0;
    // from_chars, unlike strtod, reads a point whatever the user's locale.
    double value = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // An out-of-range result leaves value untouched, so the sign and exponent of the text decide
    // what is returned below.
    if (error != std::errc::result_out_of_range) return value;
    // Too small to tell from 0 only with a negative exponent; else too large.
    bool tiny =
        number.find("e-") != std::string_view::npos || number.find("E-") != std::string_view::npos;
    if (tiny) return 0;
    // 1e999 reads +HUGE_VAL, -1e999 reads -HUGE_VAL and 1e-999 reads 0; Rounded turns the
    // infinities away.
    return number[0] == '-' ? -HUGE_VAL : HUGE_VAL;
}

std::vector<std::string> SaveLines(const GameState& s) {
    std::vector<std::string> lines = {SaveNumberText(s.credit), SaveNumberText(s.wPool)};
    for (int k = 1; k <= 7; ++k)
        lines.push_back(SaveNumberText(History(s, k)));
    return lines;
}

std::optional<Resumed> ReadSave(const std::vector<std::string>& lines) {
    // Lines past the end read 0, so a short save still yields all nine values.
    auto line = [&](std::size_t k) { return k < lines.size() ? ReadNumber(lines[k]) : 0.0; };
    auto credit = Rounded(line(0));
    auto wPool = Rounded(line(1));
    if (!credit || !wPool) return std::nullopt;
    Resumed resumed{*credit, *wPool, {}};
    for (std::size_t k = 0; k < 7; ++k) {
        auto card = Rounded(line(k + 2));
        // An unreadable or out-of-range card becomes 0 rather than failing the whole resume.
        resumed.history[k] = card && *card >= 0 && *card <= 52 ? *card : 0;
    }
    return resumed;
}

}  // namespace quibo
