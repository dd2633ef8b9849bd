/*
 * Formats the trainer's figures as text at fixed decimal places: worths and fractional credits
 * through FractionDecimal, double credits and shares through QString::number in fixed notation.
 */
#include "ui/trainer_figures.h"

namespace quibo {
namespace {

constexpr int kWorthPlaces = 4;
constexpr int kCreditPlaces = 2;
constexpr int kSharePlaces = 2;

}  // namespace

QString WorthText(const Fraction& perUnit) {
    return QString::fromStdString(FractionDecimal(perUnit, kWorthPlaces));
}

QString CreditsText(double credits) {
    // Two places in fixed notation: 12.5 gives "12.50".
    return QString::number(credits, 'f', kCreditPlaces);
}

QString CreditsText(const Fraction& credits) {
    return QString::fromStdString(FractionDecimal(credits, kCreditPlaces));
}

QString ShareText(double share) {
    // The share arrives as a fraction of one: 0.9876 gives "98.76%".
    return QString::number(100 * share, 'f', kSharePlaces) + "%";
}

}  // namespace quibo
