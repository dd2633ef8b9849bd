// The statistics of the card trial: tests of a sequence against its expected
// distribution, each giving a statistic and its p-value, and the exact
// distributions they are held against.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quibo {

// The chance that a chi-square variable of `degreesOfFreedom` reaches
// `statistic`, by the closed forms for whole degrees of freedom (a Poisson
// sum for even ones, erfc and a sum for odd ones).
double ChiSquareUpperTail(double statistic, int degreesOfFreedom);
// The chance that a standard normal variable lies at least |z| from 0.
double NormalTwoSidedTail(double z);

struct TestResult {
    std::string name;
    double statistic = 0;
    int degreesOfFreedom = 0;  // 0: the statistic is a standard normal z
    double pValue = 1;
    std::uint64_t sample = 0;  // what was counted: draws, hands, gaps, collections
};

// Pearson's chi-square of counts against the chances of their cells. Cells
// are pooled with their neighbours, in the order given, until each expects 5
// or more; a short last pool joins the one before it.
TestResult ChiSquareTest(std::string name, const std::vector<std::uint64_t>& counts,
                         const std::vector<double>& chances);

// Knuth's serial correlation of consecutive values (the last wraps to the
// first), as a z against its mean and deviation for independent values.
class SerialCorrelation {
public:
    void Add(double value);
    TestResult Result(std::string name) const;

private:
    std::uint64_t n_ = 0;
    long double sum_ = 0, squares_ = 0, products_ = 0;
    double first_ = 0, last_ = 0;
};

// Runs above and below `middle` (values equal to it are left out), as a z
// against Wald and Wolfowitz's mean and variance.
class RunsAboveBelow {
public:
    explicit RunsAboveBelow(double middle) : middle_(middle) {}
    void Add(double value);
    TestResult Result(std::string name) const;

private:
    double middle_;
    std::uint64_t above_ = 0, below_ = 0, runs_ = 0;
    int side_ = 0;
};

// The gaps between hits of an event of chance p, counted by length.
class GapCounter {
public:
    void Add(bool hit);
    // Geometric: a gap of k misses has chance p (1 - p)^k; the last cell
    // holds every gap as long as it or longer.
    TestResult Result(std::string name, double p) const;

private:
    std::vector<std::uint64_t> lengths_;
    std::uint64_t run_ = 0;
    bool started_ = false;
};

// Segments of a sequence of values 0..kinds-1, each ending when every kind
// has come: the count of segments of each length.
class CouponCollector {
public:
    explicit CouponCollector(int kinds) : kinds_(kinds), seen_(kinds) {}
    void Add(int value);
    TestResult Result(std::string name) const;

private:
    int kinds_;
    std::vector<bool> seen_;
    int distinct_ = 0;
    std::uint64_t length_ = 0;
    std::vector<std::uint64_t> lengths_;
};

// The exact chance that a segment of independent uniform values of `kinds`
// kinds is `length` long, for every length below `lengths`, and in the last
// cell the chance of `lengths` - 1 or more: kinds! S(length - 1, kinds - 1) /
// kinds^length, counted exactly.
std::vector<double> CouponCollectorChances(int kinds, int lengths);

}  // namespace quibo
