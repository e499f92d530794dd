#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/ChiSquared.h"
#include "main/data/Statistics.h"

namespace zalvero {

// Whether a chart shows more than chance: "Häufigkeit" over the 49 numbers and "Superzahl" over
// the ten digits, each against equal chances. Nothing for the other statistics, whose classes are
// not equally likely, and nothing for a range without a count.
std::optional<ChiSquaredTest> StatisticTest(const StatisticsTables& tables, Statistic statistic);

// "mit Zufall vereinbar" from p = 0,05 up, "auffällig" below.
const char* Verdict(double p_value);

// "p = 0,584": three significant digits, more where fewer would round p to the other side of 0,05
// than the verdict; "p < 0,0001" and "p > 0,999" at the ends.
std::string PValueText(double p_value, std::string_view decimal_separator);

// "Chi-Quadrat = 45,37 bei 48 Freiheitsgraden, p = 0,584: mit Zufall vereinbar" (UTF-8).
std::string TestText(const ChiSquaredTest& test, std::string_view decimal_separator);

}  // namespace zalvero
