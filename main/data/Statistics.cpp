/*
 * Counts, over the lines of a draw range, how often each number, bonus number, split class,
 * digit-sum bucket and Superzahl occurs, and how long ago each number and digit last appeared; it
 * then fills the average rows. The other functions pick one statistic's bars and its average out
 * of those tables by the statistic's index.
 */
#include "main/data/Statistics.h"

#include <bit>
#include <cstdint>
#include <optional>

#include "common/Draw.h"
#include "common/Fields.h"
#include "common/HitRules.h"
#include "common/NumberSet.h"

namespace zalvero {

namespace {

// Bucket b holds the sums 10b+11 .. 10b+20; 0 for a sum outside 21..280.
int DigitSumBucket(int sum) {
  // A sum of 21 falls in bucket 1 and 280 in bucket 26, since (280 − 11) / 10 = 26. Sums outside
  // that range, which six different numbers from 1 to 49 cannot give, are skipped.
  if (sum < 21 || sum > 280) return 0;
  return (sum - 11) / 10;
}

}  // namespace

StatisticsTables ComputeStatistics(std::span<const std::string> range_lines) {
  StatisticsTables t;
  // The lag of a number is how many draws of the range follow the last one that held it, so the
  // index of that last draw is all a pass needs to keep; never drawn means the whole range.
  std::array<std::int64_t, 50> last_held;
  // With −1, a number never drawn gets lag count − 1 − (−1) = count.
  last_held.fill(-1);
  // The same for the Superzahl, counted among the draws that carry one.
  std::array<std::int64_t, 10> last_superzahl;
  last_superzahl.fill(-1);
  std::int64_t superzahl_draws = 0;
  const auto count = static_cast<std::int64_t>(range_lines.size());
  for (std::int64_t index = 0; index < count; ++index) {
    const std::string_view line = range_lines[static_cast<std::size_t>(index)];
    int low = 0;
    int even = 0;
    int external = 0;
    int sum = 0;
    // One bit per number 1..49, so a repeat in a damaged line sets a single bit.
    std::uint64_t held = 0;
    // Per field, not per distinct number: a damaged line holding a number twice counts it twice.
    for (int position : kDrawNumberPositions) {
      const int value = ReadField(line, position);
      sum += value;
      if (!NumberSet::IsNumber(value)) continue;
      held |= std::uint64_t{1} << value;
      ++t.number[value][StatisticsTables::kFrequency];
      last_held[value] = index;
      low += IsLow(value) ? 1 : 0;
      even += IsEven(value) ? 1 : 0;
      external += IsExternal(value) ? 1 : 0;
    }
    // Fewer than six distinct numbers, whether from a repeat or a field outside 1..49, marks the
    // draw damaged.
    if (std::popcount(held) != 6) ++t.damaged_draws;
    if (const int bonus = ReadField(line, kDrawBonusPosition); NumberSet::IsNumber(bonus))
      ++t.number[bonus][StatisticsTables::kBonus];

    // Row k + 1 counts the draws with k low (even, external) numbers, so rows 1..7 cover 0..6.
    ++t.split[low + 1][1];
    ++t.split[even + 1][2];
    ++t.split[external + 1][3];
    if (const int bucket = DigitSumBucket(sum); bucket != 0) ++t.digit_sum[bucket];
    if (const std::optional<int> digit = ReadSuperzahl(line)) {
      ++t.superzahl[*digit + 1];
      // The index counts only the draws that carry a Superzahl, so the lag below is measured among
      // them.
      last_superzahl[static_cast<std::size_t>(*digit)] = superzahl_draws++;
    }
  }
  for (int n = 1; n <= 49; ++n)
    t.number[n][StatisticsTables::kLag] = static_cast<std::int32_t>(count - 1 - last_held[n]);
  std::int32_t superzahl_lag_total = 0;
  for (int d = 0; d <= 9; ++d) {
    // When no draw carries a Superzahl, each lag is 0 − 1 − (−1) = 0.
    const auto lag = static_cast<std::int32_t>(superzahl_draws - 1 -
                                               last_superzahl[static_cast<std::size_t>(d)]);
    t.superzahl_lag[static_cast<std::size_t>(d) + 1] = lag;
    superzahl_lag_total += lag;
  }
  // Averages use integer division and drop the remainder: a total of 57 over 10 gives 5.
  t.superzahl_lag[StatisticsTables::kSuperzahlAverage] = superzahl_lag_total / 10;

  for (int column = 1; column <= 3; ++column) {
    std::int32_t number_total = 0;
    for (int n = 1; n <= 49; ++n) number_total += t.number[n][column];
    t.number[StatisticsTables::kAverageRow][column] = number_total / 49;

    std::int32_t split_total = 0;
    for (int row = 1; row <= 7; ++row) split_total += t.split[row][column];
    t.split[StatisticsTables::kSplitAverageRow][column] = split_total / 7;
  }
  std::int32_t digit_total = 0;
  for (int b = 1; b <= 26; ++b) digit_total += t.digit_sum[b];
  t.digit_sum[StatisticsTables::kDigitSumAverage] = digit_total / 26;
  std::int32_t superzahl_total = 0;
  for (int d = 1; d <= 10; ++d) superzahl_total += t.superzahl[d];
  t.superzahl[StatisticsTables::kSuperzahlAverage] = superzahl_total / 10;
  return t;
}

const std::array<const char*, kStatisticCount>& StatisticNames() {
  static constexpr std::array<const char*, kStatisticCount> kNames = {
      "Häufigkeit",      "Rückstand",     "Zusatzzahl", "Tief/Hoch",
      "Gerade/Ungerade", "Extern/Intern", "Quersumme",  "Superzahl"};
  return kNames;
}

int BarCount(Statistic statistic) {
  switch (statistic) {
    case Statistic::kFrequency:
    case Statistic::kLag:
    case Statistic::kBonus:
      return 49;
    case Statistic::kLowHigh:
    case Statistic::kEvenOdd:
    case Statistic::kExternal:
      return 7;
    case Statistic::kDigitSum:
      return 26;
    case Statistic::kSuperzahl:
      return 10;
  }
  // Reached only for a value outside the listed enumerators.
  return 0;
}

std::vector<std::int32_t> StatisticValues(const StatisticsTables& tables, Statistic statistic) {
  std::vector<std::int32_t> values;
  const int count = BarCount(statistic);
  values.reserve(static_cast<std::size_t>(count));
  const int index = static_cast<int>(statistic);
  for (int i = 1; i <= count; ++i) {
    // Indexes 0..2 map to columns 1..3 of the number table, 3..5 to split columns 1..3, 6 to the
    // digit sums and the rest to the Superzahl counts. StatisticAverage uses the same mapping.
    if (index <= 2) {
      values.push_back(tables.number[i][index + 1]);
    } else if (index <= 5) {
      values.push_back(tables.split[i][index - 2]);
    } else if (index == 6) {
      values.push_back(tables.digit_sum[i]);
    } else {
      values.push_back(tables.superzahl[i]);
    }
  }
  return values;
}

std::int32_t StatisticAverage(const StatisticsTables& tables, Statistic statistic) {
  const int index = static_cast<int>(statistic);
  if (index <= 2) return tables.number[StatisticsTables::kAverageRow][index + 1];
  if (index <= 5) return tables.split[StatisticsTables::kSplitAverageRow][index - 2];
  if (index == 6) return tables.digit_sum[StatisticsTables::kDigitSumAverage];
  return tables.superzahl[StatisticsTables::kSuperzahlAverage];
}

}  // namespace zalvero
