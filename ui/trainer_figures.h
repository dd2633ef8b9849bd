// The trainer's figures as every page shows them (the trainer's panel, the
// drill, the meters): a worth per unit staked to four places, credits to
// two, and a share of the best return as a percentage to two.
#pragma once

#include <QString>

#include "trainer/fraction.h"

namespace quibo {

QString WorthText(const Fraction& perUnit);
QString CreditsText(double credits);
QString CreditsText(const Fraction& credits);
QString ShareText(double share);

}  // namespace quibo
