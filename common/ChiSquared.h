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

// How a p-value was found, which decides how many of its digits mean something.
enum class PValueMethod {
  kChiSquared,    // the chi-squared distribution: an approximation, good to about two digits
  kExact,         // counted over every possible outcome
  kSimulated,     // the share of simulated fair ranges, with a fixed seed
  kTooFewDraws,   // no outcome of so few draws could be called unusual: no p-value at all
  kDamagedDraws,  // the counts cannot come from the draws tested: no p-value at all
};

struct ChiSquaredTest {
  double statistic = 0;
  int degrees = 0;
  double p_value = 1;
  PValueMethod method = PValueMethod::kChiSquared;
  std::int64_t runs = 0;  // simulated ranges, for kSimulated
};

// Pearson's test of counts against equal chances for every class: the sum of (count − mean)² /
// mean over the classes, with one degree of freedom fewer than classes. Nothing for fewer than two
// classes or when nothing was counted.
std::optional<ChiSquaredTest> EqualChanceTest(std::span<const std::int64_t> counts);

// The level below which a p-value is called unusual.
inline constexpr double kSignificance = 0.05;

// Draws of `picks` different classes of `counts.size()` equally likely ones, `draws` times (the
// Superzahl: 1 of 10; the numbers: 6 of 49), against their class counts. The statistic is Pearson's
// scaled by (classes − 1) / (classes − picks): different picks scatter the counts less than
// independent ones, and so scaled its mean under fair draws is the degrees of freedom again. The
// p-value is the chance under fair draws of a statistic at least as large: from the chi-squared
// distribution where every class expects at least 5, else counted exactly (one pick; two draws)
// or simulated with a fixed seed. Nothing when the counts cannot come from such draws.
std::optional<ChiSquaredTest> DistinctPicksTest(std::span<const std::int64_t> counts,
                                                std::int64_t draws, int picks);

// The chance that `draws` uniform picks of one of `classes` classes give a sum of squared class
// counts of at least `sum_of_squares`, counted over all classes^draws sequences by their count
// compositions.
double ExactOnePickTail(int classes, int draws, std::int64_t sum_of_squares);

// The same for two draws of `picks` different classes: the overlap of the two is hypergeometric.
double ExactTwoDrawsTail(int classes, int picks, std::int64_t sum_of_squares);

// The share of `runs` simulated sequences of `draws` draws of `picks` different classes (at most
// 64) whose sum of squared class counts reaches `sum_of_squares`. The same arguments give the
// same share every time.
double SimulatedTail(int classes, int picks, int draws, std::int64_t sum_of_squares,
                     std::int64_t runs, std::uint64_t seed);

}  // namespace zalvero
