/*
 * Converts cards and history to space-separated numbers and back, and computes the two return
 * ratios from meter and grade totals, guarding each against an empty denominator.
 */
#include "journal/records.h"

#include <sstream>

namespace quibo {

namespace {

template <std::size_t N>
std::string NumbersText(const std::array<Whole, N>& numbers) {
    std::string text;
    // A space goes only between numbers: {12, 0, 33} gives "12 0 33".
    for (Whole n : numbers)
        text += (text.empty() ? "" : " ") + std::to_string(n);
    return text;
}

// Numbers a damaged row lacks read as 0: recall shows it, nothing more.
template <std::size_t N>
std::array<Whole, N> ParseNumbers(const std::string& text) {
    std::array<Whole, N> numbers{};
    std::istringstream in(text);
    // Once an extraction fails, the stream stays failed, so that number and every one after it
    // reads as 0.
    for (Whole& n : numbers)
        if (!(in >> n)) n = 0;
    return numbers;
}

}  // namespace

double ReturnSoFar(const Meters& meters) {
    // Example: collected 950 over staked 1000 gives 0.95; nothing staked gives 0.
    if (meters.staked <= 0) return 0.0;
    return static_cast<double>(meters.collected) / static_cast<double>(meters.staked);
}

std::optional<double> ReturnKept(const GradeTotals& grade) {
    // Gives none with no judged hands, or when the best return is not positive, so the division is
    // never by zero.
    if (grade.handsJudged == 0 || grade.bestInCredits <= 0) return std::nullopt;
    return grade.keptInCredits / grade.bestInCredits;
}

std::string CardsText(const HandCards& cards) {
    return NumbersText(cards);
}

std::string HistoryText(const HistoryCards& history) {
    return NumbersText(history);
}

HandCards ParseCards(const std::string& text) {
    return ParseNumbers<5>(text);
}

HistoryCards ParseHistory(const std::string& text) {
    return ParseNumbers<7>(text);
}

}  // namespace quibo
