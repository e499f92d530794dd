#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/ChiSquared.h"
#include "main/data/Statistics.h"

namespace zalvero {

// Whether a chart shows more than chance: "Häufigkeit" against fair draws of six different numbers
// of 49, "Superzahl" against a fair digit 0-9 over the draws that carry one (DistinctPicksTest).
// Nothing for the other statistics, whose classes are not equally likely.
std::optional<ChiSquaredTest> StatisticTest(const StatisticsTables& tables, Statistic statistic);

// "mit Zufall vereinbar" from p = 0,05 up, "auffällig" below.
const char* Verdict(double p_value);

// "p = 0,0856": an exact p-value with three significant digits, more where fewer would round p
// to the other side of 0,05 than the verdict; "p < 0,0001" and "p > 0,999" at the ends.
std::string PValueText(double p_value, std::string_view decimal_separator);

// The p-value with the digits its method supports: two significant ones from the chi-squared
// distribution, those a simulation's standard error leaves stable, all three of an exact count.
std::string PValueText(const ChiSquaredTest& test, std::string_view decimal_separator);

inline constexpr const char* kTooFewDrawsText =
    "Zu wenige Ziehungen für ein Urteil: Bei so wenigen Ziehungen wäre jedes Ergebnis mit Zufall "
    "vereinbar.";
inline constexpr const char* kDamagedDrawsText =
    "Kein Urteil: Nicht jede Ziehung des Zeitraums hat sechs verschiedene Zahlen von 1 bis 49.";

// "Chi-Quadrat = 60,83 bei 48 Freiheitsgraden, p = 0,10: mit Zufall vereinbar", with "(exakt
// gezählt)" or "(simuliert)" after p where it was not taken from the chi-squared distribution;
// the plain texts above where there is no p-value (UTF-8).
std::string TestText(const ChiSquaredTest& test, std::string_view decimal_separator);

}  // namespace zalvero
