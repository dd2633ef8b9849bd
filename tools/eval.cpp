/*
 * Parses five-card hands written as "10H" or "Jk", evaluates them and prints each hand's class and
 * hold marks, one line per hand. ParseHand splits a line on whitespace and maps each token to a
 * card number through ParseCard. EvaluateText runs the evaluator on those cards. RunEval drives
 * this from arguments or from standard input, and buffers output so that every line evaluated
 * before a bad line prints before its error. EvalCommand wires both inputs into the eval
 * subcommand.
 */
#include "tools/eval.h"

#include <CLI/CLI.hpp>
#include <cctype>
#include <iostream>
#include <memory>

#include "core/cards.h"
#include "tools/echo.h"

namespace quibo {

namespace {

// A card number is its suit's index in this string times 13, plus its rank; the joker is 0.
constexpr std::string_view kSuits = "SCDH";
// Rank is the index plus one, so A is 1 and K is 13; "T" and "10" both give 10.
constexpr std::string_view kRanks = "A23456789TJQK";

// Case does not matter. For "qh", Q sits at index 11, giving rank 12, and H is suit 3, so the card
// is 3*13+12 = 51. "Jk" gives 0.
std::optional<int> ParseCard(std::string_view token) {
    auto upper = [](char c) {
        return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    };
    if (token.size() == 2 && upper(token[0]) == 'J' && upper(token[1]) == 'K') return 0;
    if (token.size() < 2) return std::nullopt;
    std::string_view rankText = token.substr(0, token.size() - 1);
    std::size_t suit = kSuits.find(upper(token.back()));
    if (suit == std::string_view::npos) return std::nullopt;
    int rank = 0;
    if (rankText == "10") {
        rank = 10;
    } else if (rankText.size() == 1 && kRanks.find(upper(rankText[0])) != std::string_view::npos) {
        rank = static_cast<int>(kRanks.find(upper(rankText[0]))) + 1;
    } else {
        return std::nullopt;
    }
    return static_cast<int>(suit) * 13 + rank;
}

// Appends the line's result to out; on a bad hand returns false with the reason.
bool EvalLine(std::string_view line, std::string& out, std::string& error) {
    auto cards = ParseHand(line, error);
    if (!cards) return false;
    out += EvaluateText(*cards);
    out += '\n';
    return true;
}

// What was evaluated before a bad line is printed before its error.
int Fail(std::ostream& out, const std::string& printed, std::ostream& err, std::size_t number,
         const std::string& error) {
    out << printed << std::flush;
    err << "line " << number << ": " << error << '\n';
    return 2;
}

}  // namespace

std::optional<HandCards> ParseHand(std::string_view line, std::string& error) {
    // Slots start at zero, and count tracks how many of them are filled.
    HandCards cards{};
    int count = 0;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i])))
            ++i;
        std::size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])))
            ++i;
        // Only trailing whitespace was left, so the line is done.
        if (i == start) break;
        std::string_view token = line.substr(start, i - start);
        auto card = ParseCard(token);
        if (!card) {
            error = "unknown card " + Echo(token);
            return std::nullopt;
        }
        // This check comes after parsing, so an unknown sixth token is reported as an unknown card
        // rather than as too many cards.
        if (count == 5) {
            error = "a hand has five cards, this one has more";
            return std::nullopt;
        }
        // A repeated card is refused unless it is card 0, the joker, which may appear more than
        // once.
        for (int k = 0; k < count; ++k)
            if (*card != 0 && cards[k] == *card) {
                error = "the card " + std::string(token) + " appears twice";
                return std::nullopt;
            }
        cards[count++] = *card;
    }
    // An empty line lands here with a count of 0.
    if (count != 5) {
        error = "a hand has five cards, this one has " + std::to_string(count);
        return std::nullopt;
    }
    return cards;
}

std::string CardText(int card) {
    if (card == kJoker) return "Jk";
    int rank = RankOf(card);
    std::string text = rank == 10 ? "10" : std::string(1, kRanks[rank - 1]);
    return text + kSuits[SuitOf(card) - 1];
}

std::string KeptText(const HandCards& cards, int marks) {
    std::string text;
    for (int p = 0; p < 5; ++p) {
        if (p > 0) text += ' ';
        // Bit p of marks holds position p+1; for example, marks 5 shows the first and third cards
        // and "--" in the other three positions.
        text += marks & (1 << p) ? CardText(cards[p]) : "--";
    }
    return text;
}

std::string HandText(const HandCards& cards) {
    return KeptText(cards, 0b11111);
}

std::string EvaluateText(const HandCards& cards) {
    GameState s = EvaluateCards(cards);
    std::string text = std::to_string(s.handClass) + ' ';
    // Marks come in position order, '1' for a card the evaluation holds, so "11111" means all five
    // are held.
    for (int p = 1; p <= 5; ++p)
        text += HoldFlag(s, p) == 1 ? '1' : '0';
    return text;
}

int RunEval(const std::vector<std::string>& hands, std::ostream& out, std::ostream& err) {
    std::string printed, error;
    for (std::size_t k = 0; k < hands.size(); ++k)
        if (!EvalLine(hands[k], printed, error)) return Fail(out, printed, err, k + 1, error);
    out << printed << std::flush;
    return 0;
}

int RunEval(std::istream& in, std::ostream& out, std::ostream& err) {
    std::string printed, error, line;
    // Lines are numbered from 1 for the error message, and a trailing '\r' is dropped so CRLF
    // input parses.
    for (std::size_t number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!EvalLine(line, printed, error)) return Fail(out, printed, err, number, error);
        // Once the buffer passes 64 KiB it is written out, which keeps memory bounded on long
        // input; output already written still comes before any later error.
        if (printed.size() > (1 << 16)) {
            out << printed;
            printed.clear();
        }
    }
    out << printed << std::flush;
    return 0;
}

Command EvalCommand(CLI::App& app) {
    auto hands = std::make_shared<std::vector<std::string>>();
    CLI::App* command = app.add_subcommand("eval", "Classify hands such as \"Jk 3S 3C 9D 9H\"");
    command->add_option("HAND", *hands, "Five cards, one quoted argument a hand (default: stdin)")
        ->default_str("");  // no hands: standard input, not an empty list
    // The vector is shared with the option so that the run sees what CLI11 parsed into it after
    // this function returns.
    return {command, [hands] {
                if (!hands->empty()) return RunEval(*hands, std::cout, std::cerr);
                // With no hands given, the hands come from standard input, and a stream that
                // failed to read turns a clean run into exit 2.
                return ExitCodeOfReading(RunEval(std::cin, std::cout, std::cerr), std::cin,
                                         "standard input", "/dev/stdin");
            }};
}

}  // namespace quibo
