// quibo-cli holds: the exact worth of every hold of one dealt hand, best
// first, with the machine's suggestion marked and what it costs.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "tools/command.h"

namespace quibo {

// `cards` holds the five cards in eval's notation, as one argument or as
// several. A bad hand exits 2 with the reason on err.
int RunHolds(const std::vector<std::string>& cards, int stake, bool json, std::ostream& out,
             std::ostream& err);

// "888 bonus 300" or "no 888 bonus": what a stake plays for, as the reports say it.
std::string BonusText(int stake);

// `holds CARDS... [--stake N] [--json]`.
Command HoldsCommand(CLI::App& app);

}  // namespace quibo
