#include "tools/holds.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <memory>

#include <nlohmann/json.hpp>

#include "core/game_state.h"
#include "sequencer/bonus.h"
#include "tools/eval.h"
#include "trainer/hold_values.h"

namespace quibo {

namespace {

constexpr int kDigits = 10;

// The held cards in their positions, "--" where a card is replaced.
std::string KeptText(const HandCards& cards, int marks) {
    std::string text;
    for (int p = 0; p < 5; ++p) {
        if (p > 0) text += ' ';
        text += marks & (1 << p) ? CardText(cards[p]) : "--";
    }
    return text;
}

std::string HandText(const HandCards& cards) {
    return KeptText(cards, 0b11111);
}

std::string BonusText(int stake) {
    Money bonus = BonusForStake(stake);
    return bonus > 0 ? "888 bonus " + std::to_string(bonus) : "no 888 bonus";
}

void PrintTable(const HandCards& cards, int stake, const HoldValues& values, std::ostream& out) {
    out << HandText(cards) << " at stake " << stake << " (" << BonusText(stake)
        << "): the return of each hold per unit staked\n";
    char line[400];
    std::snprintf(line, sizeof line, "%-5s  %-14s  %-14s  %s\n", "hold", "kept", "return",
                  "exactly");
    out << line;
    for (const HoldValue& hold : values.holds) {
        std::snprintf(line, sizeof line, "%-5s  %-14s  %-14s  %s%s\n",
                      MarksText(hold.marks).c_str(), KeptText(cards, hold.marks).c_str(),
                      FractionDecimal(hold.perUnit, kDigits).c_str(),
                      FractionText(hold.perUnit).c_str(),
                      hold.marks == values.suggested ? "  <- machine" : "");
        out << line;
    }
    out << "the machine holds " << MarksText(values.suggested) << ", "
        << FractionDecimal(values.costOfSuggestion, kDigits) << " ("
        << FractionText(values.costOfSuggestion) << ") below the best\n";
}

void PrintJson(const HandCards& cards, int stake, const HoldValues& values, std::ostream& out) {
    nlohmann::ordered_json holds = nlohmann::ordered_json::array();
    for (const HoldValue& hold : values.holds)
        holds.push_back({{"hold", MarksText(hold.marks)},
                         {"kept", KeptText(cards, hold.marks)},
                         {"return", ToDouble(hold.perUnit)},
                         {"returnExact", FractionText(hold.perUnit)},
                         {"machine", hold.marks == values.suggested}});
    nlohmann::ordered_json report = {{"hand", HandText(cards)},
                                     {"stake", stake},
                                     {"bonus", BonusForStake(stake)},
                                     {"holds", holds},
                                     {"machine", MarksText(values.suggested)},
                                     {"machineCost", ToDouble(values.costOfSuggestion)},
                                     {"machineCostExact", FractionText(values.costOfSuggestion)}};
    out << report.dump(2) << '\n';
}

}  // namespace

int RunHolds(const std::vector<std::string>& cards, int stake, bool json, std::ostream& out,
             std::ostream& err) {
    std::string line, error;
    for (const std::string& card : cards)
        line += card + " ";
    auto dealt = ParseHand(line, error);
    if (!dealt) {
        err << "holds: " << error << '\n';
        return 2;
    }
    HoldValues values = ValueHolds(*dealt, stake);
    if (json)
        PrintJson(*dealt, stake, values, out);
    else
        PrintTable(*dealt, stake, values, out);
    return 0;
}

Command HoldsCommand(CLI::App& app) {
    struct Options {
        std::vector<std::string> dealt;
        int stake = 1;
        bool json = false;
    };
    auto o = std::make_shared<Options>();
    CLI::App* command = app.add_subcommand("holds", "The exact return of every hold of one hand");
    command->add_option("CARDS", o->dealt, "Five cards, as one argument or five");
    command
        ->add_option("--stake", o->stake, "Units staked (1 to " + std::to_string(kStakeLimit) + ")")
        ->check(CLI::Range(1, kStakeLimit));
    command->add_flag("--json", o->json, "Print the report as JSON");
    return {command, [o] { return RunHolds(o->dealt, o->stake, o->json, std::cout, std::cerr); }};
}

}  // namespace quibo
