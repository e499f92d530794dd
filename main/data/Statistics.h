#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zalvero {

// The statistics tables of a range of draws, 1-based as the program has always indexed them
// (index 0 unused), so that row 50, row 8, entry 27 and entry 11 are the averages.
struct StatisticsTables {
  static constexpr int kAverageRow = 50;
  static constexpr int kSplitAverageRow = 8;
  static constexpr int kDigitSumAverage = 27;
  static constexpr int kSuperzahlAverage = 11;
  static constexpr int kFrequency = 1;
  static constexpr int kLag = 2;
  static constexpr int kBonus = 3;

  // NumberStats[n][column]: n = 1..49, 50 = averages; columns frequency, lag, bonus count.
  std::array<std::array<std::int32_t, 4>, 51> number{};
  // SplitStats[k + 1][column]: draws with exactly k low / even / external numbers; 8 = averages.
  std::array<std::array<std::int32_t, 4>, 9> split{};
  // DigitSumStats[b]: draws whose sum lies in 10b+11 .. 10b+20; 27 = average.
  std::array<std::int32_t, 28> digit_sum{};
  // SuperzahlStats[d + 1]: draws whose Superzahl is the digit d; 11 = average.
  std::array<std::int32_t, 12> superzahl{};
  // SuperzahlLag[d + 1]: how many draws with a Superzahl follow the last one whose Superzahl is d;
  // all of them when none is. Draws without one do not count. 11 = average.
  std::array<std::int32_t, 12> superzahl_lag{};
  // Draws whose six fields are not six different numbers 1..49 (damaged lines): a test that
  // assumes six different numbers per draw cannot take their counts.
  std::int32_t damaged_draws = 0;

  friend bool operator==(const StatisticsTables&, const StatisticsTables&) = default;
};

// One pass over the draw lines of the range, oldest first. Fields read by the common rule; one that
// is not a number 1..49 (a damaged field, a bonus field before 17.06.1956) counts for no number and
// no class, though it still adds to the sum. An empty range gives all zeros.
StatisticsTables ComputeStatistics(std::span<const std::string> range_lines);

// The eight statistics of the chart and the exports, by their position in the list.
enum class Statistic {
  kFrequency = 0,  // "Häufigkeit"
  kLag = 1,        // "Rückstand"
  kBonus = 2,      // "Zusatzzahl"
  kLowHigh = 3,    // "Tief/Hoch"
  kEvenOdd = 4,    // "Gerade/Ungerade"
  kExternal = 5,   // "Extern/Intern"
  kDigitSum = 6,   // "Quersumme"
  kSuperzahl = 7,  // "Superzahl"
};
inline constexpr int kStatisticCount = 8;

// The item and menu texts, in list order.
const std::array<const char*, kStatisticCount>& StatisticNames();

// 49, 7, 26 or 10.
int BarCount(Statistic statistic);

// The values drawn as bars (49, 7, 26 or 10 of them) and the average cell of their column.
std::vector<std::int32_t> StatisticValues(const StatisticsTables& tables, Statistic statistic);
std::int32_t StatisticAverage(const StatisticsTables& tables, Statistic statistic);

}  // namespace zalvero
