/*
 * Exact fractions over Int128. Reduced brings the sign onto the numerator and puts the fraction in
 * lowest terms; the rest turns a fraction into exact text, rounded decimal text or a double.
 */
#include "trainer/fraction.h"

#include <algorithm>

namespace quibo {

namespace {

Int128 Magnitude(Int128 value) {
    return value < 0 ? -value : value;
}

// Euclid's algorithm on magnitudes. A numerator of 0 gives the denominator itself as the divisor,
// so 0/d reduces to 0/1.
Int128 GreatestCommonDivisor(Int128 a, Int128 b) {
    a = Magnitude(a);
    b = Magnitude(b);
    while (b != 0) {
        Int128 rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

// Digits are built least significant first, and the minus sign is added before the reversal so
// that it leads. A value of 0 gives "0".
std::string DigitsOf(Int128 value) {
    std::string digits;
    Int128 left = Magnitude(value);
    do {
        digits += static_cast<char>('0' + static_cast<int>(left % 10));
        left /= 10;
    } while (left != 0);
    if (value < 0) digits += '-';
    std::reverse(digits.begin(), digits.end());
    return digits;
}

}  // namespace

Fraction Reduced(Int128 numerator, Int128 denominator) {
    // The sign moves to the numerator so the denominator is positive: Reduced(3, -6) becomes -3/6
    // and then -1/2.
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    Int128 common = GreatestCommonDivisor(numerator, denominator);
    return {numerator / common, denominator / common};
}

std::string FractionText(const Fraction& value) {
    std::string text = DigitsOf(value.numerator);
    if (value.denominator != 1) {
        text += '/';
        text += DigitsOf(value.denominator);
    }
    return text;
}

std::string FractionDecimal(const Fraction& value, int digits) {
    Int128 scale = 1;
    for (int d = 0; d < digits; ++d)
        scale *= 10;
    // (2|n|·scale + d) / (2d) is |n|·scale/d plus one half, floored, which rounds halves away from
    // zero. For 7/3 at 6 digits, 14000003 / 6 = 2333333, read as "2.333333".
    Int128 scaled =
        (Magnitude(value.numerator) * scale * 2 + value.denominator) / (value.denominator * 2);
    // The minus sign appears only when something nonzero remains after rounding, so -1/10^9 at 6
    // digits prints "0.000000".
    std::string text = value.numerator < 0 && scaled != 0 ? "-" : "";
    text += DigitsOf(scaled / scale);
    if (digits > 0) {
        const std::string decimals = DigitsOf(scaled % scale);
        text += '.';
        // The fraction part is padded with leading zeros: a remainder of 5 at 6 digits reads
        // "000005".
        text.append(digits - decimals.size(), '0');
        text += decimals;
    }
    return text;
}

// Both parts are widened to long double before dividing, and the quotient is narrowed to double.
double ToDouble(const Fraction& value) {
    return static_cast<double>(static_cast<long double>(value.numerator) /
                               static_cast<long double>(value.denominator));
}

}  // namespace quibo
