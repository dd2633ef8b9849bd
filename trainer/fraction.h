// Exact fractions of 128-bit integers: the worth of a hold is one, and its
// numerator and denominator stay far below 2^100.
#pragma once

#include <string>

#include "trainer/subsets.h"

namespace quibo {

struct Fraction {
    Int128 numerator = 0;
    Int128 denominator = 1;  // positive
    friend bool operator==(const Fraction&, const Fraction&) = default;
};

// numerator / denominator in lowest terms; the denominator must not be 0.
Fraction Reduced(Int128 numerator, Int128 denominator);

// "7/3", or "2" for a whole number.
std::string FractionText(const Fraction& value);

// Rounded to `digits` decimals, halves away from zero: "2.333333".
std::string FractionDecimal(const Fraction& value, int digits);

double ToDouble(const Fraction& value);

}  // namespace quibo
