// quibo-cli analyze: the exact return of the pay table, holding what the
// machine suggests or the best hold of every dealt hand.
#pragma once

#include <gmpxx.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/hand_class.h"
#include "tools/analyze/final_hands.h"
#include "tools/analyze/spread.h"
#include "trainer/payouts.h"
#include "trainer/strategy_chart.h"

namespace quibo::analyze {

// The machine's suggested holds, the best hold of every hand, or a chart's.
enum class Strategy { Machine, Optimal, Chart };

struct AnalyzeOptions {
    Strategy strategy = Strategy::Machine;
    int stake = 1;
    int threads = 1;
    Deck deck = FullDeck();
    RowMultipliers multipliers = PayTableMultipliers();
    bool bonus = true;
    const StrategyChart* chart = nullptr;  // for Strategy::Chart
};

struct AnalyzeResult {
    mpq_class returnToPlayer;
    std::array<mpq_class, kHandClassCount> probability;  // of each final class
    std::array<mpq_class, kHandClassCount> returnShare;  // of the pay-table wins, by class
    mpq_class bonusShare;
    Spread spread;                 // of one hand's payment a unit staked
    std::uint64_t dealtHands = 0;  // evaluated (after symmetry)
};

// The payment of each final class at the options' stake.
Payouts PayOf(const AnalyzeOptions& options);

// `progress` is called from the calling thread with the fraction done. The
// tables must be those of the options' deck; they serve any stake and strategy.
AnalyzeResult Analyze(const AnalyzeOptions& options, const FinalHandTables& tables,
                      const std::function<void(double)>& progress = {});
AnalyzeResult Analyze(const AnalyzeOptions& options);
// The full deck's tables at a stake with the pay table's multipliers.
AnalyzeResult AnalyzeAtStake(const FinalHandTables& tables, Strategy strategy, int stake,
                             int threads, const StrategyChart* chart = nullptr);

std::string DecimalText(const mpq_class& value, int digits = 12);
std::string AnalyzeTable(const AnalyzeOptions& options, const AnalyzeResult& result,
                         const AnalyzeResult* machine, double seconds);
nlohmann::ordered_json AnalyzeJson(const AnalyzeOptions& options, const AnalyzeResult& result,
                                   const AnalyzeResult* machine, double seconds);

}  // namespace quibo::analyze
