#include "main/data/EqualChance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zalvero {
namespace {

TEST(EqualChanceTest, FrequencyAndSuperzahlAreTestedOverTheirClasses) {
  const std::vector<std::string> same_twice = {"05.01.2002  01 02 03 04 05 06 / 07",
                                               "12.01.2002  01 02 03 04 05 06 / 08"};
  const std::vector<std::string> superzahlen = {"06.05.2026  01 02 03 04 05 06 / S6",
                                                "13.05.2026  07 08 09 10 11 12 / S6",
                                                "20.05.2026  13 14 15 16 17 18 / S5"};
  const struct {
    const char* name;
    const std::vector<std::string>& lines;
    Statistic statistic;
    double statistic_value;
    int degrees;
  } cases[] = {
      // Twelve numbers drawn, 12/49 expected of each: 6 · 2² · 49/12 − 12.
      {"six numbers twice", same_twice, Statistic::kFrequency, 86, 48},
      // Three Superzahlen, 0,3 expected of each digit: (2² + 1²) / 0,3 − 3.
      {"three Superzahlen", superzahlen, Statistic::kSuperzahl, 5 / 0.3 - 3, 9},
      {"eighteen numbers once", superzahlen, Statistic::kFrequency, 31, 48},
  };
  for (const auto& c : cases) {
    const std::optional<ChiSquaredTest> test =
        StatisticTest(ComputeStatistics(c.lines), c.statistic);
    ASSERT_TRUE(test) << c.name;
    EXPECT_NEAR(test->statistic, c.statistic_value, 1e-9) << c.name;
    EXPECT_EQ(test->degrees, c.degrees) << c.name;
    EXPECT_EQ(test->p_value, ChiSquaredPValue(test->statistic, c.degrees)) << c.name;
  }

  const StatisticsTables tables = ComputeStatistics(same_twice);
  for (Statistic other : {Statistic::kLag, Statistic::kBonus, Statistic::kLowHigh,
                          Statistic::kEvenOdd, Statistic::kExternal, Statistic::kDigitSum})
    EXPECT_FALSE(StatisticTest(tables, other)) << static_cast<int>(other);
  EXPECT_FALSE(StatisticTest(tables, Statistic::kSuperzahl)) << "no Superzahl in the range";
  EXPECT_FALSE(StatisticTest(ComputeStatistics({}), Statistic::kFrequency)) << "no draws";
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
  for (const auto& c : cases) {
    EXPECT_EQ(PValueText(c.p, c.separator), c.text) << c.p;
    EXPECT_STREQ(Verdict(c.p), c.verdict) << c.p;
  }
}

TEST(EqualChanceTest, TheLineNamesStatisticDegreesPAndVerdict) {
  EXPECT_EQ(TestText({45.3712, 48, 0.58431}, ","),
            "Chi-Quadrat = 45,37 bei 48 Freiheitsgraden, p = 0,584: mit Zufall vereinbar");
  EXPECT_EQ(TestText({19.02, 9, 0.025}, ","),
            "Chi-Quadrat = 19,02 bei 9 Freiheitsgraden, p = 0,0250: auffällig");
}

}  // namespace
}  // namespace zalvero
