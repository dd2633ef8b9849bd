// The exact fractions' text: lowest terms, and decimals rounded half away
// from zero with their leading and trailing zeros.
#include <gtest/gtest.h>

#include "trainer/fraction.h"

namespace quibo {
namespace {

TEST(Fraction, PrintsLowestTermsAndRoundedDecimals) {
    struct Case {
        Int128 numerator, denominator;
        int digits;
        const char* text;
        const char* decimal;
    };
    const Case cases[] = {
        {6, 3, 2, "2", "2.00"},
        {-2, -6, 4, "1/3", "0.3333"},
        {2, 3, 4, "2/3", "0.6667"},
        {-1, 8, 2, "-1/8", "-0.13"},
        {1, 200, 2, "1/200", "0.01"},
        {-1, 300, 2, "-1/300", "0.00"},
        {0, 7, 3, "0", "0.000"},
        {7, 2, 0, "7/2", "4"},
        {266627, 214461, 10, "266627/214461", "1.2432423611"},
    };
    for (const Case& c : cases) {
        const Fraction value = Reduced(c.numerator, c.denominator);
        EXPECT_EQ(FractionText(value), c.text) << c.text;
        EXPECT_EQ(FractionDecimal(value, c.digits), c.decimal) << c.text;
    }
}

}  // namespace
}  // namespace quibo
