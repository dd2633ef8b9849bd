/*
 * Works out, in exact rationals, the variance of a hand's payment per unit staked from each final
 * class's probability, and then each class's share of that variance. StandardDeviation turns a
 * variance into a double.
 */
#include "tools/analyze/spread.h"

#include <cmath>

namespace quibo::analyze {

namespace {
// Payment over stake as an exact fraction in lowest terms, so the arithmetic that follows starts
// reduced; for example, 6 paid at stake 2 gives 3.
mpq_class PerUnit(std::int64_t payment, int stake) {
    mpq_class value(mpz_class(static_cast<long>(payment)), mpz_class(stake));
    value.canonicalize();
    return value;
}
}  // namespace

Spread SpreadOf(const std::array<mpq_class, kHandClassCount>& probability, const Payouts& pay,
                int stake) {
    mpq_class mean = 0;
    for (int c = 0; c < kHandClassCount; ++c)
        mean += probability[c] * PerUnit(pay[c], stake);
    Spread spread;
    std::array<mpq_class, kHandClassCount> part;
    for (int c = 0; c < kHandClassCount; ++c) {
        const mpq_class away = PerUnit(pay[c], stake) - mean;
        part[c] = probability[c] * away * away;
        spread.variance += part[c];
    }
    spread.variance.canonicalize();
    // A zero variance leaves every share at 0 instead of dividing by zero.
    for (int c = 0; c < kHandClassCount; ++c)
        spread.share[c] =
            spread.variance == 0 ? mpq_class(0) : mpq_class(part[c] / spread.variance);
    return spread;
}

double StandardDeviation(const mpq_class& variance) {
    return std::sqrt(variance.get_d());
}

}  // namespace quibo::analyze
