#include "common/ChiSquared.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zalvero {
namespace {

// Closed forms of Q: for a whole a = n, e^−x Σ_{k<n} x^k / k!; for a = n + ½,
// erfc(√x) + e^−x Σ_{k<n} x^(k+½) / Γ(k + 3/2).
double WholeQ(int n, double x) {
  double term = 1;
  double sum = 0;
  for (int k = 0; k < n; ++k) {
    sum += term;
    term *= x / (k + 1);
  }
  return std::exp(-x) * sum;
}

double HalfQ(int n, double x) {
  double sum = 0;
  for (int k = 0; k < n; ++k) sum += std::exp((k + 0.5) * std::log(x) - std::lgamma(k + 1.5));
  return std::erfc(std::sqrt(x)) + std::exp(-x) * sum;
}

TEST(ChiSquaredTest, UpperGammaFollowsItsClosedForms) {
  // Both sides of x = a + 1, where the series gives way to the continued fraction, and far out.
  const struct {
    const char* name;
    double a;
    double x;
    double q;
  } cases[] = {
      {"a = 1 is e^-x", 1, 0.5, std::exp(-0.5)},
      {"a = 1, far out", 1, 30, std::exp(-30.0)},
      {"a = 1/2 is erfc", 0.5, 0.3, std::erfc(std::sqrt(0.3))},
      {"a = 1/2, above a + 1", 0.5, 4, std::erfc(2.0)},
      {"48 degrees, low", 24, 10, WholeQ(24, 10)},
      {"48 degrees, at the mean", 24, 24, WholeQ(24, 24)},
      {"48 degrees, beyond a + 1", 24, 32.5855, WholeQ(24, 32.5855)},
      {"48 degrees, far out", 24, 60, WholeQ(24, 60)},
      {"9 degrees, low", 4.5, 2, HalfQ(4, 2)},
      {"9 degrees, above a + 1", 4.5, 8.4595, HalfQ(4, 8.4595)},
      {"9 degrees, far out", 4.5, 40, HalfQ(4, 40)},
  };
  for (const auto& c : cases) EXPECT_NEAR(UpperGammaQ(c.a, c.x) / c.q, 1.0, 1e-12) << c.name;
  EXPECT_EQ(UpperGammaQ(3, 0), 1.0);
  EXPECT_TRUE(std::isnan(UpperGammaQ(0, 1)));
}

TEST(ChiSquaredTest, PValuesMeetThePrintedCriticalValues) {
  // The 95 % and 99 % points of the chi-squared tables.
  const struct {
    double statistic;
    int degrees;
    double p;
  } cases[] = {{3.841459, 1, 0.05},
               {16.918978, 9, 0.05},
               {21.665994, 9, 0.01},
               {65.170769, 48, 0.05},
               {73.682639, 48, 0.01}};
  for (const auto& c : cases)
    EXPECT_NEAR(ChiSquaredPValue(c.statistic, c.degrees), c.p, 1e-7) << c.degrees;
}

TEST(ChiSquaredTest, CountsAreTestedAgainstTheirMean) {
  const struct {
    const char* name;
    std::vector<std::int64_t> counts;
    double statistic;
    int degrees;
    double p;
  } cases[] = {
      {"all equal", {7, 7, 7}, 0, 2, 1},
      {"one of two", {20, 0}, 20, 1, std::erfc(std::sqrt(10.0))},
      // Mean 10: (4 + 1 + 9 + 4) / 10.
      {"four digits", {8, 11, 13, 8}, 1.8, 3, HalfQ(1, 0.9)},
  };
  for (const auto& c : cases) {
    const std::optional<ChiSquaredTest> test = EqualChanceTest(c.counts);
    ASSERT_TRUE(test) << c.name;
    EXPECT_NEAR(test->statistic, c.statistic, 1e-12) << c.name;
    EXPECT_EQ(test->degrees, c.degrees) << c.name;
    EXPECT_NEAR(test->p_value, c.p, 1e-12) << c.name;
  }
  EXPECT_FALSE(EqualChanceTest(std::vector<std::int64_t>{0, 0, 0})) << "nothing counted";
  EXPECT_FALSE(EqualChanceTest(std::vector<std::int64_t>{5})) << "one class";
}

}  // namespace
}  // namespace zalvero
