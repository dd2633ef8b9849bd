# Writes the machine's exact return, with its suggested holds and with the best
# holds, as a header for the help page, and the best holds' chance of each
# hand class and spread for the statistics page: run at build time from
# quibo-cli analyze, so no page ever states a figure typed in by hand.
#   cmake -D CLI=quibo-cli -D OUT=return_figures.h -P return_figures.cmake
foreach(strategy machine optimal)
  execute_process(COMMAND ${CLI} analyze --strategy ${strategy} --stake 1 --json
                  OUTPUT_VARIABLE json_${strategy} COMMAND_ERROR_IS_FATAL ANY)
  string(JSON decimal_${strategy} GET "${json_${strategy}}" returnToPlayerDecimal)
endforeach()
string(JSON best_deviation GET "${json_optimal}" standardDeviation)
# What a credit risked on a double-up guess brings back, without and with the
# W pool's tenth of every lost guess.
string(JSON guess_back GET "${json_machine}" doubleUp guesses 0 backDecimal)
string(JSON guess_back_w GET "${json_machine}" doubleUp guesses 0 backWithWPoolDecimal)

# Each class's chance in its own place, whatever the order of the report.
string(JSON class_count LENGTH "${json_optimal}" classes)
math(EXPR last "${class_count} - 1")
foreach(row RANGE ${last})
  string(JSON class GET "${json_optimal}" classes ${row} class)
  string(JSON chance_${class} GET "${json_optimal}" classes ${row} probabilityDecimal)
endforeach()
set(best_chances "")
foreach(class RANGE ${last})
  if(NOT DEFINED chance_${class})
    message(FATAL_ERROR "quibo-cli analyze gave no chance for hand class ${class}")
  endif()
  list(APPEND best_chances ${chance_${class}})
endforeach()
list(JOIN best_chances ",\n    " best_chances)

file(WRITE ${OUT}.new "// Written at build time by quibo-cli analyze; do not edit.
#pragma once

#include <array>

#include \"core/hand_class.h\"

namespace quibo {

// The return per unit staked at stake 1, to twelve places.
inline constexpr const char* kMachineReturnDecimal = \"${decimal_machine}\";
inline constexpr const char* kBestReturnDecimal = \"${decimal_optimal}\";
// A credit risked on a guess brings back this much, and with the W pool this.
inline constexpr const char* kGuessBackDecimal = \"${guess_back}\";
inline constexpr const char* kGuessBackWithWPoolDecimal = \"${guess_back_w}\";

// With the best holds at stake 1: each hand class's chance, by class, and
// the standard deviation of what a unit staked pays.
inline constexpr std::array<double, kHandClassCount> kBestClassProbability = {
    ${best_chances}};
inline constexpr double kBestStandardDeviation = ${best_deviation};

}  // namespace quibo
")
# Touched only when the figures change, so nothing rebuilds for nothing.
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.new)
