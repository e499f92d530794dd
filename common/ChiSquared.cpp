#include "common/ChiSquared.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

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

// SplitMix64: small, fast and the same on every platform, so a seed gives the same figure
// everywhere. Each output serves two picks, 32 bits each.
class SplitMix {
 public:
  explicit SplitMix(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // 0 .. bound − 1; the bias of 32 bits is below 1e-8 for the class counts used here.
  int Below(int bound) {
    std::uint64_t half;
    if (spare_) {
      half = bits_ & 0xFFFFFFFFULL;
    } else {
      bits_ = Next();
      half = bits_ >> 32;
    }
    spare_ = !spare_;
    return static_cast<int>((half * static_cast<std::uint64_t>(bound)) >> 32);
  }

 private:
  std::uint64_t state_;
  std::uint64_t bits_ = 0;
  bool spare_ = false;
};

double LogChoose(int n, int k) {
  return std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0);
}

constexpr std::uint64_t kSimulationSeed = 0x5A616C7665726FULL;
// Enough runs for two decimals in the middle; more where the first ones leave the verdict open.
constexpr std::int64_t kFirstRuns = 50000;
constexpr std::int64_t kMostRuns = 400000;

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

double ExactOnePickTail(int classes, int draws, std::int64_t sum_of_squares) {
  if (classes < 1 || draws < 0) return std::numeric_limits<double>::quiet_NaN();
  // Every count adds at least itself, so the sum of squares never falls below the draws.
  if (sum_of_squares <= draws) return 1;
  if (sum_of_squares > static_cast<std::int64_t>(draws) * draws) return 0;
  // Class by class over (draws used, sum so far below the observed one). A class taking c draws
  // weighs classes^−c / c!, and the draws! orders are multiplied in at the end; once the sum
  // reaches the observed one, the classes left share the draws left in any way, which weighs
  // (left / classes)^r / r! for r draws.
  const auto width = static_cast<std::size_t>(sum_of_squares);
  const auto rows = static_cast<std::size_t>(draws) + 1;
  const double log_classes = std::log(classes);
  std::vector<double> weight(rows);
  for (std::size_t c = 0; c < rows; ++c)
    weight[c] = std::exp(-std::lgamma(c + 1.0) - static_cast<double>(c) * log_classes);
  const auto rest = [&](int left, std::size_t r) {
    if (left == 0) return r == 0 ? 1.0 : 0.0;
    return std::exp(static_cast<double>(r) * (std::log(left) - log_classes) -
                    std::lgamma(static_cast<double>(r) + 1));
  };
  std::vector<double> cells(rows * width, 0.0);
  std::vector<double> next(rows * width);
  cells[0] = 1;
  double tail = 0;
  for (int k = 0; k < classes; ++k) {
    const int left = classes - k - 1;
    std::fill(next.begin(), next.end(), 0.0);
    for (std::size_t used = 0; used < rows; ++used) {
      const std::size_t free = rows - 1 - used;
      for (std::size_t sum = 0; sum < width; ++sum) {
        const double here = cells[used * width + sum];
        if (here == 0) continue;
        for (std::size_t c = 0; c <= free; ++c) {
          const std::size_t reached = sum + c * c;
          const std::size_t remaining = free - c;
          if (reached >= width) {
            tail += here * weight[c] * rest(left, remaining);
          } else if (left > 0 && reached + remaining * remaining >= width) {
            // Only states from which the observed sum can still be reached are kept.
            next[(used + c) * width + reached] += here * weight[c];
          }
        }
      }
    }
    cells.swap(next);
  }
  return std::clamp(tail * std::exp(std::lgamma(draws + 1.0)), 0.0, 1.0);
}

double ExactTwoDrawsTail(int classes, int picks, std::int64_t sum_of_squares) {
  if (classes < 1 || picks < 0 || picks > classes) return std::numeric_limits<double>::quiet_NaN();
  // Two draws of `picks` that share j classes: 2·picks + 2j.
  const std::int64_t least_shared =
      std::max<std::int64_t>(0, (sum_of_squares - 2 * static_cast<std::int64_t>(picks) + 1) / 2);
  double tail = 0;
  for (int j = std::max(static_cast<int>(std::min<std::int64_t>(least_shared, picks + 1)),
                        std::max(0, 2 * picks - classes));
       j <= picks; ++j)
    tail += std::exp(LogChoose(picks, j) + LogChoose(classes - picks, picks - j) -
                     LogChoose(classes, picks));
  return std::clamp(tail, 0.0, 1.0);
}

double SimulatedTail(int classes, int picks, int draws, std::int64_t sum_of_squares,
                     std::int64_t runs, std::uint64_t seed) {
  if (classes < 1 || classes > 64 || picks < 0 || picks > classes || draws < 0 || runs < 1)
    return std::numeric_limits<double>::quiet_NaN();
  SplitMix random(seed);
  std::int64_t reached = 0;
  std::array<std::int64_t, 64> counts{};
  for (std::int64_t run = 0; run < runs; ++run) {
    counts.fill(0);
    std::int64_t sum = 0;
    for (int draw = 0; draw < draws; ++draw) {
      std::uint64_t taken = 0;
      for (int pick = 0; pick < picks; ++pick) {
        int c = random.Below(classes);
        while ((taken >> c) & 1U) c = random.Below(classes);
        taken |= std::uint64_t{1} << c;
        sum += 2 * counts[static_cast<std::size_t>(c)]++ + 1;
      }
    }
    if (sum >= sum_of_squares) ++reached;
  }
  return static_cast<double>(reached) / static_cast<double>(runs);
}

std::optional<ChiSquaredTest> DistinctPicksTest(std::span<const std::int64_t> counts,
                                                std::int64_t draws, int picks) {
  const auto classes = static_cast<int>(counts.size());
  if (classes < 2 || picks < 1 || picks >= classes || draws < 0) return std::nullopt;
  std::int64_t total = 0;
  std::int64_t sum_of_squares = 0;
  for (std::int64_t count : counts) {
    if (count < 0 || count > draws) return std::nullopt;
    total += count;
    sum_of_squares += count * count;
  }
  if (total != draws * picks) return std::nullopt;

  ChiSquaredTest test;
  test.degrees = classes - 1;
  // The most unusual outcome, every draw the same, has the chance C(classes, picks)^(1 − draws):
  // where even that reaches the level, no outcome could be called unusual.
  if (draws == 0 ||
      static_cast<double>(draws - 1) * LogChoose(classes, picks) <= std::log(1 / kSignificance)) {
    test.method = PValueMethod::kTooFewDraws;
    return test;
  }
  const double n = static_cast<double>(draws);
  const double mean = n * picks / classes;
  const double pearson = static_cast<double>(sum_of_squares) / mean - n * picks;
  test.statistic = pearson * (classes - 1) / (classes - picks);
  if (mean >= 5) {
    test.p_value = ChiSquaredPValue(test.statistic, test.degrees);
  } else if (picks == 1) {
    test.method = PValueMethod::kExact;
    test.p_value = ExactOnePickTail(classes, static_cast<int>(draws), sum_of_squares);
  } else if (draws == 2) {
    test.method = PValueMethod::kExact;
    test.p_value = ExactTwoDrawsTail(classes, picks, sum_of_squares);
  } else {
    test.method = PValueMethod::kSimulated;
    test.runs = kFirstRuns;
    test.p_value = SimulatedTail(classes, picks, static_cast<int>(draws), sum_of_squares, test.runs,
                                 kSimulationSeed);
    // Where two standard errors still reach the level, the verdict needs more runs.
    const double error = std::sqrt(test.p_value * (1 - test.p_value) / test.runs);
    if (std::fabs(test.p_value - kSignificance) <= 2 * error) {
      test.runs = kMostRuns;
      test.p_value = SimulatedTail(classes, picks, static_cast<int>(draws), sum_of_squares,
                                   test.runs, kSimulationSeed);
    }
  }
  return test;
}

}  // namespace zalvero
