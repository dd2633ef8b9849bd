// What quibo-plot's charts draw, as plain data: the credit paths of many
// simulated sessions, and each pay-table row's part in the return and in its
// spread. Read from quibo-cli's JSON by plot_input.h.
#pragma once

#include <string>
#include <vector>

namespace quibo::charts {

// The credit that a share `quantile` of the sessions stayed at or below,
// after each count of hands.
struct CreditQuantile {
    double quantile = 0;
    std::vector<double> credit;
};

// Every credit list runs along `hands`.
struct CreditPaths {
    std::string caption;  // what the sessions were: start, stake, double-up
    std::vector<double> hands;
    std::vector<CreditQuantile> quantiles;  // from the lowest share up
    std::vector<std::vector<double>> samples;
};

// A row's share of the return per unit staked and of the variance, each 0 to 1.
struct RowShare {
    std::string name;
    double returnShare = 0;
    double varianceShare = 0;
};

struct RowShares {
    std::string caption;  // the strategy and the stake
    std::vector<RowShare> rows;
};

}  // namespace quibo::charts
