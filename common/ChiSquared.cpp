#include "common/ChiSquared.h"

#include <cmath>
#include <limits>

namespace zalvero {

namespace {

constexpr double kEpsilon = 1e-15;
constexpr int kMostSteps = 10000;
constexpr double kTiny = std::numeric_limits<double>::min() / kEpsilon;

// x^a e^−x / Γ(a), in logarithms so that neither factor overflows.
double Prefactor(double a, double x) { return std::exp(a * std::log(x) - x - std::lgamma(a)); }

double LowerSeries(double a, double x) {
  double term = 1 / a;
  double sum = term;
  for (int n = 1; n < kMostSteps; ++n) {
    term *= x / (a + n);
    sum += term;
    if (std::fabs(term) < std::fabs(sum) * kEpsilon) break;
  }
  return sum * Prefactor(a, x);
}

// Lentz's evaluation of the continued fraction for Γ(a, x) e^x x^−a.
double UpperFraction(double a, double x) {
  double b = x + 1 - a;
  double c = 1 / kTiny;
  double d = 1 / b;
  double h = d;
  for (int i = 1; i < kMostSteps; ++i) {
    const double an = -i * (i - a);
    b += 2;
    d = an * d + b;
    if (std::fabs(d) < kTiny) d = kTiny;
    c = b + an / c;
    if (std::fabs(c) < kTiny) c = kTiny;
    d = 1 / d;
    const double step = d * c;
    h *= step;
    if (std::fabs(step - 1) < kEpsilon) break;
  }
  return h * Prefactor(a, x);
}

}  // namespace

double UpperGammaQ(double a, double x) {
  if (!(a > 0) || std::isnan(x)) return std::numeric_limits<double>::quiet_NaN();
  if (x <= 0) return 1;
  if (std::isinf(x)) return 0;
  if (x < a + 1) return 1 - LowerSeries(a, x);
  return UpperFraction(a, x);
}

double ChiSquaredPValue(double statistic, int degrees) {
  return UpperGammaQ(degrees / 2.0, statistic / 2);
}

std::optional<ChiSquaredTest> EqualChanceTest(std::span<const std::int64_t> counts) {
  if (counts.size() < 2) return std::nullopt;
  double total = 0;
  for (std::int64_t count : counts) total += static_cast<double>(count);
  if (!(total > 0)) return std::nullopt;
  const double mean = total / static_cast<double>(counts.size());
  ChiSquaredTest test;
  for (std::int64_t count : counts) {
    const double deviation = static_cast<double>(count) - mean;
    test.statistic += deviation * deviation / mean;
  }
  test.degrees = static_cast<int>(counts.size()) - 1;
  test.p_value = ChiSquaredPValue(test.statistic, test.degrees);
  return test;
}

}  // namespace zalvero
