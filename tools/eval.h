// quibo-cli eval: hands in, hand class and hold marks out.
#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/evaluator.h"
#include "tools/command.h"

namespace quibo {

// Five cards such as "10H JH QH KH AH" or "Jk 3S 3C 9D 9H"; on failure the
// reason goes to `error`.
std::optional<HandCards> ParseHand(std::string_view line, std::string& error);

// A card in the notation ParseHand reads: "Jk", "10H", "AS".
std::string CardText(int card);

// The held cards in their positions, "--" where a card is replaced (bit
// p - 1 of marks: position p is held); the whole hand.
std::string KeptText(const HandCards& cards, int marks);
std::string HandText(const HandCards& cards);

// "6 11111": the class and the marks that the evaluation of a freshly dealt
// hand leaves.
std::string EvaluateText(const HandCards& cards);

// Evaluates each hand in turn; stops at the first bad one with its number on
// err. Returns the exit code, 0 or 2.
int RunEval(const std::vector<std::string>& hands, std::ostream& out, std::ostream& err);
int RunEval(std::istream& in, std::ostream& out, std::ostream& err);

// `eval [HAND...]`: the hands given, or one a line from standard input.
Command EvalCommand(CLI::App& app);

}  // namespace quibo
