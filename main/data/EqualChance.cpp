#include "main/data/EqualChance.h"

#include "common/Chance.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace zalvero {

namespace {

constexpr double kSignificance = 0.05;
constexpr int kMostDecimals = 8;

}  // namespace

std::optional<ChiSquaredTest> StatisticTest(const StatisticsTables& tables, Statistic statistic) {
  if (statistic != Statistic::kFrequency && statistic != Statistic::kSuperzahl) return std::nullopt;
  // The six numbers of a draw are distinct, so the counts of the numbers scatter a little less
  // (by 43/48) than the independent picks the test assumes: it errs towards chance, never away.
  const std::vector<std::int32_t> values = StatisticValues(tables, statistic);
  const std::vector<std::int64_t> counts(values.begin(), values.end());
  return EqualChanceTest(counts);
}

const char* Verdict(double p_value) {
  return p_value >= kSignificance ? "mit Zufall vereinbar" : "auffällig";
}

std::string PValueText(double p_value, std::string_view decimal_separator) {
  if (p_value < 0.0001) return "p < " + FormatFixed(0.0001, 4, decimal_separator);
  if (p_value >= 0.9995) return "p > " + FormatFixed(0.999, 3, decimal_separator);
  int decimals = 3;
  for (double scaled = p_value * 1000; scaled < 99.5 && decimals < kMostDecimals; scaled *= 10)
    ++decimals;
  const auto rounded = [p_value](int d) {
    const double scale = std::pow(10.0, d);
    return std::round(p_value * scale) / scale;
  };
  while (decimals < kMostDecimals &&
         (rounded(decimals) < kSignificance) != (p_value < kSignificance))
    ++decimals;
  return "p = " + FormatFixed(p_value, decimals, decimal_separator);
}

std::string TestText(const ChiSquaredTest& test, std::string_view decimal_separator) {
  return "Chi-Quadrat = " + FormatFixed(test.statistic, 2, decimal_separator) + " bei " +
         std::to_string(test.degrees) + " Freiheitsgraden, " +
         PValueText(test.p_value, decimal_separator) + ": " + Verdict(test.p_value);
}

}  // namespace zalvero
