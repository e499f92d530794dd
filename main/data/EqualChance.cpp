#include "main/data/EqualChance.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "common/Chance.h"

namespace zalvero {

namespace {

constexpr int kMostDecimals = 8;
constexpr int kNumbersPerDraw = 6;

double Rounded(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale;
}

// Decimals for `significant` digits of p, at most kMostDecimals.
int DecimalsFor(double p_value, int significant) {
  int decimals = significant;
  for (double scaled = p_value * std::pow(10.0, significant);
       scaled < std::pow(10.0, significant - 1) - 0.5 && decimals < kMostDecimals; scaled *= 10)
    ++decimals;
  return decimals;
}

// p with `decimals` decimals, unless that would round it to the other side of the level than the
// verdict: then the side is all the digits can say.
std::string RoundedPValue(double p_value, int decimals, std::string_view separator) {
  if ((Rounded(p_value, decimals) < kSignificance) != (p_value < kSignificance))
    return "p knapp unter " + FormatFixed(kSignificance, 2, separator);
  return "p = " + FormatFixed(p_value, decimals, separator);
}

}  // namespace

std::optional<ChiSquaredTest> StatisticTest(const StatisticsTables& tables, Statistic statistic) {
  if (statistic == Statistic::kFrequency) {
    // Every draw of the range adds one to a row of each split column.
    std::int64_t draws = 0;
    for (int row = 1; row <= 7; ++row) draws += tables.split[row][1];
    std::vector<std::int64_t> counts;
    for (int n = 1; n <= 49; ++n) counts.push_back(tables.number[n][StatisticsTables::kFrequency]);
    std::optional<ChiSquaredTest> test;
    if (tables.damaged_draws == 0) test = DistinctPicksTest(counts, draws, kNumbersPerDraw);
    if (!test) test = ChiSquaredTest{0, 48, 1, PValueMethod::kDamagedDraws};
    return test;
  }
  if (statistic == Statistic::kSuperzahl) {
    // Only the draws that carry a Superzahl take part.
    std::vector<std::int64_t> counts(tables.superzahl.begin() + 1, tables.superzahl.begin() + 11);
    std::int64_t draws = 0;
    for (std::int64_t count : counts) draws += count;
    return DistinctPicksTest(counts, draws, 1);
  }
  return std::nullopt;
}

const char* Verdict(double p_value) {
  return p_value >= kSignificance ? "mit Zufall vereinbar" : "auffällig";
}

std::string PValueText(double p_value, std::string_view decimal_separator) {
  if (p_value < 0.0001) return "p < " + FormatFixed(0.0001, 4, decimal_separator);
  if (p_value >= 0.9995) return "p > " + FormatFixed(0.999, 3, decimal_separator);
  int decimals = DecimalsFor(p_value, 3);
  while (decimals < kMostDecimals &&
         (Rounded(p_value, decimals) < kSignificance) != (p_value < kSignificance))
    ++decimals;
  return "p = " + FormatFixed(p_value, decimals, decimal_separator);
}

std::string PValueText(const ChiSquaredTest& test, std::string_view decimal_separator) {
  const double p = test.p_value;
  switch (test.method) {
    case PValueMethod::kExact:
      return PValueText(p, decimal_separator);
    case PValueMethod::kChiSquared:
      // The distribution fits the counts only so far: its far tail says no more than "tiny".
      if (p < 0.001) return "p < " + FormatFixed(0.001, 3, decimal_separator);
      if (p >= 0.995) return "p > " + FormatFixed(0.99, 2, decimal_separator);
      return RoundedPValue(p, DecimalsFor(p, 2), decimal_separator);
    case PValueMethod::kSimulated: {
      const double runs = static_cast<double>(std::max<std::int64_t>(test.runs, 1));
      // None or all of the runs: three in `runs` is the upper bound at 95 %.
      if (p * runs < 0.5) {
        const int decimals = static_cast<int>(std::ceil(-std::log10(3 / runs)));
        return "p < " + FormatFixed(std::ceil(3 / runs * std::pow(10.0, decimals)) /
                                        std::pow(10.0, decimals),
                                    decimals, decimal_separator);
      }
      if ((1 - p) * runs < 0.5) return "p > " + FormatFixed(0.99, 2, decimal_separator);
      // Two standard errors either way stay within half the last digit shown.
      const double error = std::sqrt(p * (1 - p) / runs);
      const int stable = std::max(1, static_cast<int>(std::floor(-std::log10(4 * error))));
      return RoundedPValue(p, std::min(stable, DecimalsFor(p, 3)), decimal_separator);
    }
    case PValueMethod::kTooFewDraws:
    case PValueMethod::kDamagedDraws:
      break;
  }
  return {};
}

std::string TestText(const ChiSquaredTest& test, std::string_view decimal_separator) {
  if (test.method == PValueMethod::kTooFewDraws) return kTooFewDrawsText;
  if (test.method == PValueMethod::kDamagedDraws) return kDamagedDrawsText;
  std::string text = "Chi-Quadrat = " + FormatFixed(test.statistic, 2, decimal_separator) +
                     " bei " + std::to_string(test.degrees) + " Freiheitsgraden, " +
                     PValueText(test, decimal_separator);
  if (test.method == PValueMethod::kExact) text += " (exakt gezählt)";
  if (test.method == PValueMethod::kSimulated) text += " (simuliert)";
  return text + ": " + Verdict(test.p_value);
}

}  // namespace zalvero
