// Hands written as eval reads them, and the trainer's fractions as GMP
// rationals, for tests that check worths exactly.
#pragma once

#include <gtest/gtest.h>

#include <gmpxx.h>

#include "tools/eval.h"
#include "trainer/fraction.h"

namespace quibo::testing {

inline mpq_class Exact(const Fraction& value) {
    mpq_class exact(FractionText(value));
    exact.canonicalize();
    return exact;
}

inline HandCards Parsed(const char* hand) {
    std::string error;
    auto cards = ParseHand(hand, error);
    EXPECT_TRUE(cards) << hand << ": " << error;
    return cards.value_or(HandCards{});
}

}  // namespace quibo::testing
