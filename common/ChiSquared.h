#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace zalvero {

// The regularized upper incomplete gamma function Q(a, x) = Γ(a, x) / Γ(a), for a > 0, x >= 0:
// the series of P = 1 − Q below x = a + 1, the continued fraction of Q above, each where it
// converges fast.
double UpperGammaQ(double a, double x);

// The chance that a chi-squared variable with `degrees` degrees of freedom reaches `statistic`.
double ChiSquaredPValue(double statistic, int degrees);

struct ChiSquaredTest {
  double statistic = 0;
  int degrees = 0;
  double p_value = 1;
};

// Pearson's test of counts against equal chances for every class: the sum of (count − mean)² /
// mean over the classes, with one degree of freedom fewer than classes. Nothing for fewer than two
// classes or when nothing was counted.
std::optional<ChiSquaredTest> EqualChanceTest(std::span<const std::int64_t> counts);

}  // namespace zalvero
