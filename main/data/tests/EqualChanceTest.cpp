/*
 * Tests the equal-chance check. StatisticTest builds a chi-squared test from StatisticsTables for
 * only the frequency and Superzahl statistics. It picks how the p-value is found: the chi-squared
 * distribution, an exact count, a simulation, or none when draws are too few or damaged.
 * PValueText, Verdict and TestText turn the result into the German line, giving only the digits
 * the method can vouch for.
 */
#include "main/data/EqualChance.h"

#include "common/Draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace zalvero {
namespace {

TEST(EqualChanceTest, FrequencyAndSuperzahlAreTestedOverTheirClasses) {
  const std::vector<std::string> same_twice = {"05.01.2002  01 02 03 04 05 06 / 07",
                                               "12.01.2002  01 02 03 04 05 06 / 08"};
  const std::vector<std::string> superzahlen = {"06.05.2026  01 02 03 04 05 06 / S6",
                                                "13.05.2026  07 08 09 10 11 12 / S6",
                                                "20.05.2026  13 14 15 16 17 18 / S6"};
  const struct {
    const char* name;
    const std::vector<std::string>& lines;
    Statistic statistic;
    double statistic_value;
    int degrees;
    PValueMethod method;
    double p_value;
  } cases[] = {
      // Twelve numbers drawn, 12/49 expected of each: (6 · 2² · 49/12 − 12) · 48/43. Two equal
      // draws: one in 13 983 816.
      {"six numbers twice", same_twice, Statistic::kFrequency, 86.0 * 48 / 43, 48,
       PValueMethod::kExact, 1 / 13983816.0},
      // Three equal Superzahlen, 0,3 expected of each digit: 3² / 0,3 − 3; one in a hundred.
      {"three equal Superzahlen", superzahlen, Statistic::kSuperzahl, 27, 9, PValueMethod::kExact,
       0.01},
      // Eighteen different numbers: the least scattered three draws can be.
      {"eighteen numbers once", superzahlen, Statistic::kFrequency, 31.0 * 48 / 43, 48,
       PValueMethod::kSimulated, 1},
      {"one draw", std::vector<std::string>(same_twice.begin(), same_twice.begin() + 1),
       Statistic::kFrequency, 0, 48, PValueMethod::kTooFewDraws, 1},
      {"two Superzahlen", std::vector<std::string>(superzahlen.begin(), superzahlen.begin() + 2),
       Statistic::kSuperzahl, 0, 9, PValueMethod::kTooFewDraws, 1},
      {"no Superzahl in the range", same_twice, Statistic::kSuperzahl, 0, 9,
       PValueMethod::kTooFewDraws, 1},
      {"no draws", {}, Statistic::kFrequency, 0, 48, PValueMethod::kTooFewDraws, 1},
  };
  // The method follows the draws. Two draws of numbers are counted exactly and three are
  // simulated. Three Superzahlen are counted exactly, while two or none are too few, as is a
  // single draw or no draw at all. Too few leaves statistic 0 and p 1. The degrees are one less
  // than the classes: 49 − 1 and 10 − 1.
  for (const auto& c : cases) {
    const std::optional<ChiSquaredTest> test =
        StatisticTest(ComputeStatistics(c.lines), c.statistic);
    ASSERT_TRUE(test) << c.name;
    EXPECT_NEAR(test->statistic, c.statistic_value, 1e-9) << c.name;
    EXPECT_EQ(test->degrees, c.degrees) << c.name;
    EXPECT_EQ(test->method, c.method) << c.name;
    EXPECT_NEAR(test->p_value, c.p_value, 1e-12) << c.name;
  }

  const StatisticsTables tables = ComputeStatistics(same_twice);
  // Lag, bonus, splits and digit sums get no test at all.
  for (Statistic other : {Statistic::kLag, Statistic::kBonus, Statistic::kLowHigh,
                          Statistic::kEvenOdd, Statistic::kExternal, Statistic::kDigitSum})
    EXPECT_FALSE(StatisticTest(tables, other)) << static_cast<int>(other);
}

// A damaged field, a number twice in a line: the counts are no longer six different numbers per
// draw, so no p-value can be right for them.
TEST(EqualChanceTest, DamagedNumberFieldsGetNoVerdict) {
  for (const char* damaged :
       {"19.05.2001  01 02 03 04 05 xx / 07", "19.05.2001  01 01 02 03 04 05 / 07",
        "19.05.2001  01 02 03 04 05 77 / 07"}) {
    // Sixty sound lines keep the range from being too short, so only the one damaged line can
    // decide the method.
    std::vector<std::string> lines(60, "12.05.2001  11 22 33 38 44 49 / 07");
    lines.push_back(damaged);
    const std::optional<ChiSquaredTest> test =
        StatisticTest(ComputeStatistics(lines), Statistic::kFrequency);
    ASSERT_TRUE(test) << damaged;
    EXPECT_EQ(test->method, PValueMethod::kDamagedDraws) << damaged;
    // The text for damaged draws replaces the whole line.
    EXPECT_EQ(TestText(*test, ","), kDamagedDrawsText) << damaged;
  }
}

TEST(EqualChanceTest, PValuesShowTheSideOfTheVerdict) {
  const struct {
    double p;
    const char* separator;
    const char* text;
    const char* verdict;
  } cases[] = {
      {0.58431, ",", "p = 0,584", "mit Zufall vereinbar"},
      {0.1, ",", "p = 0,100", "mit Zufall vereinbar"},
      {0.0496, ",", "p = 0,0496", "auffällig"},
      {0.05, ",", "p = 0,0500", "mit Zufall vereinbar"},
      {0.049996, ",", "p = 0,049996", "auffällig"},
      {0.00123456, ",", "p = 0,00123", "auffällig"},
      {0.00009, ",", "p < 0,0001", "auffällig"},
      {0.99949, ",", "p = 0,999", "mit Zufall vereinbar"},
      {0.9996, ",", "p > 0,999", "mit Zufall vereinbar"},
      {0.58431, ".", "p = 0.584", "mit Zufall vereinbar"},
  };
  // Three significant digits as a rule. 0,05 itself counts as consistent with chance, so a value
  // just below it, 0,049996, keeps enough digits not to read as 0,0500. Below 0,0001 and above
  // 0,999 only the bound is shown. The separator chooses between comma and point.
  for (const auto& c : cases) {
    EXPECT_EQ(PValueText(c.p, c.separator), c.text) << c.p;
    EXPECT_STREQ(Verdict(c.p), c.verdict) << c.p;
  }
}

TEST(EqualChanceTest, TheLineShowsAsManyDigitsAsItsMethodHas) {
  using M = PValueMethod;
  const struct {
    ChiSquaredTest test;
    const char* text;
  } cases[] = {
      // The chi-squared distribution: two significant digits, none it cannot vouch for.
      {{60.83, 48, 0.10137},
       "Chi-Quadrat = 60,83 bei 48 Freiheitsgraden, p = 0,10: mit Zufall vereinbar"},
      {{19.02, 9, 0.025}, "Chi-Quadrat = 19,02 bei 9 Freiheitsgraden, p = 0,025: auffällig"},
      {{16.9, 9, 0.0497},
       "Chi-Quadrat = 16,90 bei 9 Freiheitsgraden, p knapp unter 0,05: auffällig"},
      {{90.1, 48, 0.0002}, "Chi-Quadrat = 90,10 bei 48 Freiheitsgraden, p < 0,001: auffällig"},
      // Counted exactly: three digits.
      {{17, 9, 0.0856, M::kExact},
       "Chi-Quadrat = 17,00 bei 9 Freiheitsgraden, p = 0,0856 (exakt gezählt): mit Zufall "
       "vereinbar"},
      // Simulated: two standard errors stay within half the last digit.
      {{50.2, 48, 0.4321, M::kSimulated, 50000},
       "Chi-Quadrat = 50,20 bei 48 Freiheitsgraden, p = 0,43 (simuliert): mit Zufall vereinbar"},
      {{50.2, 48, 0.4321, M::kSimulated, 2000},
       "Chi-Quadrat = 50,20 bei 48 Freiheitsgraden, p = 0,4 (simuliert): mit Zufall vereinbar"},
      {{70.3, 48, 0.00124, M::kSimulated, 400000},  // 0,0012 ± 0,00011
       "Chi-Quadrat = 70,30 bei 48 Freiheitsgraden, p = 0,001 (simuliert): auffällig"},
      // No run reached it: three in 50 000 is the bound at 95 %.
      {{99.9, 48, 0, M::kSimulated, 50000},
       "Chi-Quadrat = 99,90 bei 48 Freiheitsgraden, p < 0,00006 (simuliert): auffällig"},
      {{0, 48, 1, M::kTooFewDraws}, kTooFewDrawsText},
      {{0, 48, 1, M::kDamagedDraws}, kDamagedDrawsText},
  };
  // With the chi-squared distribution, 0,0497 would round to 0,050, so the text says just under
  // 0,05, and below 0,001 only the bound is shown. For 2000 runs, p = 0,4321 has standard error
  // √(0,43 · 0,57 / 2000) ≈ 0,011; twice that exceeds half of 0,01, so one digit is shown. At 50
  // 000 runs the error is 0,0022 and two digits fit.
  for (const auto& c : cases) EXPECT_EQ(TestText(c.test, ","), c.text) << c.test.p_value;
}

// The ranges the chart shows most: p from the real draw files.
TEST(EqualChanceTest, RealRangesGetTheirFairChance) {
  // ZALVERO_SHIPPED_DATA names the folder holding Samstag.txt and Mittwoch.txt.
  const auto saturday = ReadDrawFile(std::string(ZALVERO_SHIPPED_DATA) + "/Samstag.txt");
  const auto wednesday = ReadDrawFile(std::string(ZALVERO_SHIPPED_DATA) + "/Mittwoch.txt");
  ASSERT_TRUE(saturday && wednesday);
  // Takes the lines from the first one starting with the first date up to the first one starting
  // with the last date, both included.
  const auto range = [](const std::vector<std::string>& lines, std::string_view first,
                        std::string_view last) {
    const auto from = std::find_if(lines.begin(), lines.end(),
                                   [&](const std::string& l) { return l.starts_with(first); });
    const auto to = std::find_if(lines.begin(), lines.end(),
                                 [&](const std::string& l) { return l.starts_with(last); });
    return std::vector<std::string>(from, to + 1);
  };
  const struct {
    const char* name;
    std::vector<std::string> lines;
    Statistic statistic;
    PValueMethod method;
    double p_value;
    double tolerance;
  } cases[] = {
      {"whole Saturday history", *saturday, Statistic::kFrequency, PValueMethod::kChiSquared, 0.101,
       0.001},
      {"Superzahlen 8, 8, 3, 8, 5", range(*saturday, "06.06.2026", "04.07.2026"),
       Statistic::kSuperzahl, PValueMethod::kExact, 0.0856, 1e-12},
      // 34 of the 52 draws carry a Superzahl, 3,4 expected of each digit.
      {"Saturdays of 2013", range(*saturday, "05.01.2013", "28.12.2013"), Statistic::kSuperzahl,
       PValueMethod::kExact, 0.956, 0.0005},
      {"Wednesdays of spring 2026", range(*wednesday, "04.03.2026", "27.05.2026"),
       Statistic::kFrequency, PValueMethod::kSimulated, 0.85, 0.01},
  };
  // The whole Saturday history uses the chi-squared distribution, a handful of Superzahlen are
  // counted exactly, and a spring of Wednesdays is simulated. The simulated p gets a tolerance of
  // 0,01 and the exact one 1e-12.
  for (const auto& c : cases) {
    const std::optional<ChiSquaredTest> test =
        StatisticTest(ComputeStatistics(c.lines), c.statistic);
    ASSERT_TRUE(test) << c.name;
    EXPECT_EQ(test->method, c.method) << c.name;
    EXPECT_NEAR(test->p_value, c.p_value, c.tolerance) << c.name;
  }
}

}  // namespace
}  // namespace zalvero
