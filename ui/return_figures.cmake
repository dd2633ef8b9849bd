# Writes the machine's exact return, with its suggested holds and with the best
# holds, as a header for the help page: run at build time from quibo-cli
# analyze, so the page never states a figure typed in by hand.
#   cmake -D CLI=quibo-cli -D OUT=return_figures.h -P return_figures.cmake
foreach(strategy machine optimal)
  execute_process(COMMAND ${CLI} analyze --strategy ${strategy} --stake 1 --json
                  OUTPUT_VARIABLE json COMMAND_ERROR_IS_FATAL ANY)
  string(JSON decimal_${strategy} GET "${json}" returnToPlayerDecimal)
endforeach()
file(WRITE ${OUT}.new "// Written at build time by quibo-cli analyze; do not edit.
#pragma once

namespace quibo {

// The return per unit staked at stake 1, to twelve places.
inline constexpr const char* kMachineReturnDecimal = \"${decimal_machine}\";
inline constexpr const char* kBestReturnDecimal = \"${decimal_optimal}\";

}  // namespace quibo
")
# Touched only when the figures change, so nothing rebuilds for nothing.
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.new)
