#include "journal/records.h"

#include <sstream>

namespace quibo {

namespace {

template <std::size_t N>
std::string NumbersText(const std::array<Whole, N>& numbers) {
    std::string text;
    for (Whole n : numbers)
        text += (text.empty() ? "" : " ") + std::to_string(n);
    return text;
}

// Numbers a damaged row lacks read as 0: recall shows it, nothing more.
template <std::size_t N>
std::array<Whole, N> ParseNumbers(const std::string& text) {
    std::array<Whole, N> numbers{};
    std::istringstream in(text);
    for (Whole& n : numbers)
        if (!(in >> n)) n = 0;
    return numbers;
}

}  // namespace

double ReturnSoFar(const Meters& meters) {
    if (meters.staked <= 0) return 0.0;
    return static_cast<double>(meters.collected) / static_cast<double>(meters.staked);
}

std::string CardsText(const FiveCards& cards) {
    return NumbersText(cards);
}

std::string HistoryText(const HistoryCards& history) {
    return NumbersText(history);
}

std::string MarksText(const FiveMarks& marks) {
    std::string text;
    for (bool mark : marks)
        text += mark ? '1' : '0';
    return text;
}

FiveCards ParseCards(const std::string& text) {
    return ParseNumbers<5>(text);
}

HistoryCards ParseHistory(const std::string& text) {
    return ParseNumbers<7>(text);
}

FiveMarks ParseMarks(const std::string& text) {
    FiveMarks marks{};
    for (std::size_t p = 0; p < marks.size() && p < text.size(); ++p)
        marks[p] = text[p] == '1';
    return marks;
}

}  // namespace quibo
