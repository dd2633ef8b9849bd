// How far one hand's result strays from the return: the variance of a hand's
// payment a unit staked, and how much of it each final class brings.
#pragma once

#include <gmpxx.h>

#include <array>

#include "core/hand_class.h"
#include "trainer/payouts.h"

namespace quibo::analyze {

struct Spread {
    mpq_class variance;  // of the payment a unit staked
    // Each class's part, P(class) x (its payment a unit - the return)^2, as a
    // share of the variance; the shares add up to 1.
    std::array<mpq_class, kHandClassCount> share;
};

// From the chance of each final class and what it pays at `stake`.
Spread SpreadOf(const std::array<mpq_class, kHandClassCount>& probability, const Payouts& pay,
                int stake);

// The square root, to double precision: the spread in the units of the return.
double StandardDeviation(const mpq_class& variance);

}  // namespace quibo::analyze
