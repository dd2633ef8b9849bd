// The double-up: the steps a guess key runs, and the timer's win pause and wait.
#pragma once

#include "core/machine.h"

namespace quibo {

// What `doubleUpChoice` holds for the two guesses.
inline constexpr int kGuessSmall = 1;  // ace to 7
inline constexpr int kGuessBig = 2;    // 7 to king

// A seven wins both guesses.
constexpr bool GuessWins(int guess, int rank) {
    return guess == kGuessSmall ? rank <= 7 : rank >= 7;
}

void RunDoubleUpSteps(Machine& m);
void WinPauseTick(Machine& m);      // section 6
void DoubleUpWaitTick(Machine& m);  // section 12

}  // namespace quibo
