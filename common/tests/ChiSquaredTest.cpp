#include "common/ChiSquared.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "common/Random.h"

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

// Every sequence of `draws` picks of one of `classes`, by its sum of squared class counts.
std::map<std::int64_t, double> OnePickSums(int classes, int draws) {
  std::map<std::int64_t, double> chances;
  const double each = std::pow(classes, -draws);
  std::vector<int> sequence(static_cast<std::size_t>(draws), 0);
  while (true) {
    std::vector<std::int64_t> counts(static_cast<std::size_t>(classes), 0);
    for (int c : sequence) ++counts[static_cast<std::size_t>(c)];
    std::int64_t sum = 0;
    for (std::int64_t count : counts) sum += count * count;
    chances[sum] += each;
    int i = 0;
    while (i < draws && ++sequence[static_cast<std::size_t>(i)] == classes)
      sequence[static_cast<std::size_t>(i++)] = 0;
    if (i == draws) break;
  }
  return chances;
}

double TailOf(const std::map<std::int64_t, double>& chances, std::int64_t sum) {
  double tail = 0;
  for (const auto& [s, chance] : chances)
    if (s >= sum) tail += chance;
  return tail;
}

TEST(ChiSquaredTest, OnePickTailsMatchEverySequenceCounted) {
  // The five Superzahlen 8, 8, 3, 8, 5 have the sum 11: 8 560 of the 100 000 sequences reach it.
  EXPECT_NEAR(ExactOnePickTail(10, 5, 11), 0.0856, 1e-12);
  const struct {
    int classes;
    int draws;
  } cases[] = {{10, 5}, {10, 3}, {3, 7}, {4, 6}, {2, 9}};
  for (const auto& c : cases) {
    const auto chances = OnePickSums(c.classes, c.draws);
    for (std::int64_t sum = 0; sum <= std::int64_t{c.draws} * c.draws + 1; ++sum)
      EXPECT_NEAR(ExactOnePickTail(c.classes, c.draws, sum), TailOf(chances, sum), 1e-12)
          << c.classes << " classes, " << c.draws << " draws, sum " << sum;
  }
}

TEST(ChiSquaredTest, TwoDrawTailsMatchEveryPairCounted) {
  // All pairs of 2-of-6 and 3-of-7 draws.
  for (const auto& [classes, picks] : {std::pair{6, 2}, std::pair{7, 3}}) {
    std::vector<std::uint64_t> subsets;
    for (std::uint64_t mask = 0; mask < (std::uint64_t{1} << classes); ++mask)
      if (std::popcount(mask) == picks) subsets.push_back(mask);
    std::map<std::int64_t, double> chances;
    const double each = 1.0 / static_cast<double>(subsets.size() * subsets.size());
    for (std::uint64_t a : subsets)
      for (std::uint64_t b : subsets) chances[2 * picks + 2 * std::popcount(a & b)] += each;
    for (std::int64_t sum = 0; sum <= 4 * picks + 1; ++sum)
      EXPECT_NEAR(ExactTwoDrawsTail(classes, picks, sum), TailOf(chances, sum), 1e-12)
          << picks << " of " << classes << ", sum " << sum;
  }
}

TEST(ChiSquaredTest, SimulationIsRepeatableAndMeetsExactCounts) {
  const double first = SimulatedTail(49, 6, 10, 126, 20000, 7);
  EXPECT_EQ(SimulatedTail(49, 6, 10, 126, 20000, 7), first) << "the same seed, the same figure";
  EXPECT_NE(SimulatedTail(49, 6, 10, 126, 20000, 8), first) << "another seed, another sample";
  // Two draws of 6 of 49 that share two numbers or more; three that share three, counted apart by
  // how the third falls into the parts the first two make; one Superzahl sequence.
  const struct {
    int classes;
    int picks;
    int draws;
    std::int64_t sum;
    double exact;
  } cases[] = {
      {49, 6, 2, 16, ExactTwoDrawsTail(49, 6, 16)},
      {49, 6, 3, 24, 0.3678731763951561},
      {10, 1, 5, 11, 0.0856},
      {49, 6, 2, 12, 1},
  };
  for (const auto& c : cases) {
    constexpr std::int64_t kRuns = 100000;
    const double p = SimulatedTail(c.classes, c.picks, c.draws, c.sum, kRuns, 1);
    EXPECT_NEAR(p, c.exact, 4 * std::sqrt(c.exact * (1 - c.exact) / kRuns) + 1e-12) << c.sum;
  }
}

TEST(ChiSquaredTest, EachRangeGetsTheMethodItsCountsAllow) {
  // The five Superzahlen 8, 8, 3, 8, 5; the counts of two and three draws of six numbers.
  const std::vector<std::int64_t> five_superzahlen = {0, 0, 0, 1, 0, 1, 0, 0, 3, 0};
  std::vector<std::int64_t> two_draws(49, 0);
  for (int n = 0; n < 6; ++n) two_draws[static_cast<std::size_t>(n)] = 2;
  std::vector<std::int64_t> three_draws(49, 0);
  for (int n = 0; n < 18; ++n) three_draws[static_cast<std::size_t>(n)] = 1;
  // 41 draws: 5,02 expected of each number; 50 draws: 5 of each digit.
  std::vector<std::int64_t> forty_one_draws(49, 5);
  forty_one_draws[0] = 6;
  const std::vector<std::int64_t> fifty_digits = {9, 3, 5, 5, 5, 5, 5, 5, 4, 4};
  const struct {
    const char* name;
    const std::vector<std::int64_t>& counts;
    std::int64_t draws;
    int picks;
    PValueMethod method;
    double statistic;
  } cases[] = {
      {"five Superzahlen", five_superzahlen, 5, 1, PValueMethod::kExact, 17},
      {"six numbers twice", two_draws, 2, 6, PValueMethod::kExact,
       (6 * 4 * 49 / 12.0 - 12) * 48 / 43},
      {"eighteen numbers once", three_draws, 3, 6, PValueMethod::kSimulated,
       (18 * 49 / 18.0 - 18) * 48 / 43},
      {"41 draws", forty_one_draws, 41, 6, PValueMethod::kChiSquared,
       (1236 * 49 / 246.0 - 246) * 48 / 43},
      {"50 Superzahlen", fifty_digits, 50, 1, PValueMethod::kChiSquared, (16 + 4 + 1 + 1) / 5.0},
  };
  for (const auto& c : cases) {
    const std::optional<ChiSquaredTest> test = DistinctPicksTest(c.counts, c.draws, c.picks);
    ASSERT_TRUE(test) << c.name;
    EXPECT_EQ(test->method, c.method) << c.name;
    EXPECT_EQ(test->degrees, static_cast<int>(c.counts.size()) - 1) << c.name;
    EXPECT_NEAR(test->statistic, c.statistic, 1e-9) << c.name;
    if (c.method == PValueMethod::kChiSquared) {
      EXPECT_EQ(test->p_value, ChiSquaredPValue(test->statistic, test->degrees)) << c.name;
    }
  }
  EXPECT_NEAR(DistinctPicksTest(five_superzahlen, 5, 1)->p_value, 0.0856, 1e-12);
  EXPECT_NEAR(DistinctPicksTest(two_draws, 2, 6)->p_value, 1 / 13983816.0, 1e-18);
  EXPECT_EQ(DistinctPicksTest(three_draws, 3, 6)->runs, 50000);
}

TEST(ChiSquaredTest, RangesTooShortOrCountsThatNoDrawsGiveHaveNoPValue) {
  const std::vector<std::int64_t> two_eights = {0, 0, 0, 0, 0, 0, 0, 0, 2, 0};
  const std::vector<std::int64_t> one_seven = {0, 0, 0, 0, 0, 0, 0, 1, 0, 0};
  const std::vector<std::int64_t> none(10, 0);
  std::vector<std::int64_t> one_draw(49, 0);
  for (int n = 0; n < 6; ++n) one_draw[static_cast<std::size_t>(n)] = 1;
  // Two equal Superzahlen happen once in ten: even the most unusual pair proves nothing.
  for (const auto& [counts, draws, picks] :
       {std::tuple{two_eights, 2, 1}, std::tuple{one_seven, 1, 1}, std::tuple{none, 0, 1},
        std::tuple{one_draw, 1, 6}}) {
    const std::optional<ChiSquaredTest> test = DistinctPicksTest(counts, draws, picks);
    ASSERT_TRUE(test) << draws << " draws";
    EXPECT_EQ(test->method, PValueMethod::kTooFewDraws) << draws << " draws";
  }
  EXPECT_EQ(
      DistinctPicksTest(std::vector<std::int64_t>{0, 0, 3, 0, 0, 0, 0, 0, 0, 0}, 3, 1)->method,
      PValueMethod::kExact)
      << "three equal Superzahlen happen once in a hundred";

  // Counts that do not add up to six per draw, a number more often than there are draws.
  std::vector<std::int64_t> five_numbers(49, 0);
  for (int n = 0; n < 5; ++n) five_numbers[static_cast<std::size_t>(n)] = 1;
  std::vector<std::int64_t> twice_in_one(49, 0);
  twice_in_one[0] = 2;
  for (int n = 1; n < 5; ++n) twice_in_one[static_cast<std::size_t>(n)] = 1;
  EXPECT_FALSE(DistinctPicksTest(five_numbers, 1, 6));
  EXPECT_FALSE(DistinctPicksTest(twice_in_one, 1, 6));
  EXPECT_FALSE(DistinctPicksTest(std::vector<std::int64_t>{1, 1}, 2, 2)) << "all classes picked";
}

// Under fair draws the verdict "auffällig" (p below 0,05) comes in one range of twenty, or less
// where the outcomes are few and p cannot take every value.
TEST(ChiSquaredTest, FairDrawsAreCalledUnusualAtMostOnceInTwenty) {
  // Every five-draw Superzahl sequence, weighed by its chance.
  double unusual = 0;
  for (const auto& [sum, chance] : OnePickSums(10, 5))
    if (ExactOnePickTail(10, 5, sum) < kSignificance) unusual += chance;
  EXPECT_LE(unusual, kSignificance);
  EXPECT_GT(unusual, 0.01);

  // Fair histories of 100 draws of six numbers, through the chi-squared route.
  Random random(2026);
  constexpr int kHistories = 4000;
  int called_unusual = 0;
  double statistic_total = 0;
  for (int h = 0; h < kHistories; ++h) {
    std::vector<std::int64_t> counts(49, 0);
    for (int d = 0; d < 100; ++d) {
      std::uint64_t taken = 0;
      for (int pick = 0; pick < 6; ++pick) {
        int n = random.Next(49) - 1;
        while ((taken >> n) & 1U) n = random.Next(49) - 1;
        taken |= std::uint64_t{1} << n;
        ++counts[static_cast<std::size_t>(n)];
      }
    }
    const ChiSquaredTest test = *DistinctPicksTest(counts, 100, 6);
    statistic_total += test.statistic;
    if (test.p_value < kSignificance) ++called_unusual;
  }
  // The corrected statistic averages its 48 degrees of freedom; the rate is 0,05 give or take
  // four standard errors (0,0034 each).
  EXPECT_NEAR(statistic_total / kHistories, 48, 0.6);
  EXPECT_NEAR(called_unusual / static_cast<double>(kHistories), 0.05, 0.014);
}

}  // namespace
}  // namespace zalvero
