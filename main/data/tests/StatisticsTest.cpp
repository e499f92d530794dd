/*
 * Checks ComputeStatistics cell by cell: frequency, lag and bonus per number, the low, even and
 * external splits, the digit-sum buckets, and the Superzahl counts and lags, each with its
 * truncated integer average. A range is a vector of draw lines with the oldest first, so lags
 * count back from the last line. Two tests read the shipped Saturday file and check totals that
 * hold over a whole history. StatisticValues and StatisticAverage are checked for the number of
 * rows and the average cell each statistic reads.
 */
#include "main/data/Statistics.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "common/Draw.h"

namespace zalvero {
namespace {

using T = StatisticsTables;

// Formats a draw with a fixed date; a bonus of 0 counts as no bonus number, as the "/ 00" case
// below shows.
std::string Line(std::array<int, 6> numbers, int bonus = 0) {
  return WriteDrawLine(Draw{"06.01.2024", numbers, bonus});
}

TEST(StatisticsTest, OneDrawOfOneToSixWithBonusSevenFillsExactlyTheseCells) {
  const std::vector<std::string> range = {Line({1, 2, 3, 4, 5, 6}, 7)};

  T expected;
  for (int n = 1; n <= 49; ++n) {
    expected.number[n][T::kFrequency] = n <= 6 ? 1 : 0;
    expected.number[n][T::kLag] = n <= 6 ? 0 : 1;
  }
  expected.number[7][T::kBonus] = 1;
  // A split row is the count plus one, and columns 1 to 3 are low, even and external; digit-sum
  // bucket 1 holds the sums 21 to 30.
  expected.split[7][1] = 1;   // six low
  expected.split[4][2] = 1;   // three even
  expected.split[7][3] = 1;   // six external
  expected.digit_sum[1] = 1;  // sum 21
  // Every average is a quotient below 1 and so 0.

  EXPECT_EQ(ComputeStatistics(range), expected);
}

TEST(StatisticsTest, LagCountsOnlyTheDrawsOfTheRange) {
  const std::vector<std::string> range = {Line({1, 2, 3, 4, 5, 6}), Line({1, 7, 8, 9, 10, 11}),
                                          Line({7, 12, 13, 14, 15, 16})};
  const T t = ComputeStatistics(range);
  // The lag counts the newer draws of the range after a number's latest appearance: 2 appears only
  // in the oldest of three draws, so two draws follow it.
  EXPECT_EQ(t.number[2][T::kLag], 2);  // only in the oldest draw
  EXPECT_EQ(t.number[1][T::kLag], 1);
  EXPECT_EQ(t.number[7][T::kLag], 0);   // in the newest draw
  EXPECT_EQ(t.number[49][T::kLag], 3);  // in none: the range size
  EXPECT_EQ(t.number[1][T::kFrequency], 2);
  // The average row holds the total frequency over 49 numbers, truncated: 18 / 49 is 0.
  EXPECT_EQ(t.number[T::kAverageRow][T::kFrequency], 18 / 49);
}

TEST(StatisticsTest, FieldsThatAreNoNumberCountForNoNumberAndNoClass) {
  struct Case {
    const char* name;
    std::string line;
    std::array<int, 50> frequency;  // index = number
    int low, even, external;
    int bucket;  // 0 = no bucket
    int bonus_number;
  };
  auto freq = [](std::initializer_list<int> numbers) {
    std::array<int, 50> f{};
    for (int n : numbers) ++f[static_cast<std::size_t>(n)];
    return f;
  };
  // Bucket b covers the sums 10b + 11 to 10b + 20, so 64 falls in bucket 5 (61..70) and 280 in
  // bucket 26 (271..280). Fields of 0 or above 49 still add to the sum, but an unreadable "xx"
  // adds nothing: 1 + 4 + 5 + 6 = 16.
  const Case cases[] = {
      {"unordered fields count as ordered ones", "06.01.2024  46 02 13 01 30 08 / 22",
       freq({1, 2, 8, 13, 30, 46}), 4, 4, 4, 8, 22},  // sum 100: bucket 8 is 91..100
      {"damaged and zero fields belong nowhere", "06.01.2024  01 xx 00 04 05 06 / xx",
       freq({1, 4, 5, 6}), 4, 2, 4, 0, 0},  // sum 16: no bucket
      {"a number held by two fields counts twice", "06.01.2024  09 09 10 11 12 13 / 00",
       freq({9, 9, 10, 11, 12, 13}), 6, 2, 0, 5, 0},  // sum 64
      {"fields above 49 add to the sum only", "06.01.2024  99 99 81 00 00 01 / 50", freq({1}), 1, 0,
       1, 26, 0},  // sum 280: last bucket
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> range = {c.line};
    const T t = ComputeStatistics(range);
    for (int n = 1; n <= 49; ++n) EXPECT_EQ(t.number[n][T::kFrequency], c.frequency[n]) << n;
    // The split row for a count c is c + 1, so a draw with no even number lands in row 1.
    EXPECT_EQ(t.split[c.low + 1][1], 1);
    EXPECT_EQ(t.split[c.even + 1][2], 1);
    EXPECT_EQ(t.split[c.external + 1][3], 1);
    int bucket = 0;
    for (int b = 1; b <= 26; ++b)
      if (t.digit_sum[b] == 1) bucket = b;
    EXPECT_EQ(bucket, c.bucket);
    int bonus_total = 0;
    for (int n = 1; n <= 49; ++n) bonus_total += t.number[n][T::kBonus];
    // A bonus field of 00, xx or 50 marks no number; any other field marks exactly one.
    EXPECT_EQ(bonus_total, c.bonus_number == 0 ? 0 : 1);
    if (c.bonus_number != 0) {
      EXPECT_EQ(t.number[c.bonus_number][T::kBonus], 1);
    }
  }
}

TEST(StatisticsTest, SumBucketLimits) {
  struct Case {
    const char* name;
    std::array<int, 6> numbers;
    int bucket;  // 0 = no bucket
  };
  // Bucket 1 runs 21..30, bucket 2 starts at 31 and bucket 26 ends at 280; 20, 281 and 594, the
  // sum of six fields of 99, fall into no bucket.
  const Case cases[] = {
      {"20 below the first", {0, 0, 1, 2, 3, 14}, 0},
      {"21 first", {1, 2, 3, 4, 5, 6}, 1},
      {"30 first", {1, 2, 3, 4, 5, 15}, 1},
      {"31 second", {1, 2, 3, 4, 5, 16}, 2},
      {"279 last", {44, 45, 46, 47, 48, 49}, 26},
      {"281 beyond the last", {99, 99, 83, 0, 0, 0}, 0},
      {"594 the largest the fields can hold", {99, 99, 99, 99, 99, 99}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> range = {Line(c.numbers)};
    const T t = ComputeStatistics(range);
    for (int b = 1; b <= 26; ++b) EXPECT_EQ(t.digit_sum[b], b == c.bucket ? 1 : 0) << b;
  }
}

TEST(StatisticsTest, ColumnTotalsOverTheSaturdayHistory) {
  const auto lines = ReadDrawFile(ZALVERO_SHIPPED_DATA "/Samstag.txt");
  ASSERT_TRUE(lines.has_value());
  const auto draws = static_cast<std::int32_t>(lines->size());
  ASSERT_GT(draws, 3000);
  const T t = ComputeStatistics(*lines);

  std::int32_t frequency = 0;
  for (int n = 1; n <= 49; ++n) frequency += t.number[n][T::kFrequency];
  // Each draw adds six to the frequency total, so a field counting for no number anywhere in the
  // file would break this equality.
  EXPECT_EQ(frequency, 6 * draws);
  EXPECT_EQ(t.number[T::kAverageRow][T::kFrequency], 6 * draws / 49);
  for (int column = 1; column <= 3; ++column) {
    std::int32_t total = 0;
    for (int row = 1; row <= 7; ++row) total += t.split[row][column];
    EXPECT_EQ(total, draws) << column;
    // Every draw falls into exactly one row of each split column; the average cell is the draw
    // count over 7, truncated.
    EXPECT_EQ(t.split[T::kSplitAverageRow][column], draws / 7) << column;
  }
  const std::int32_t sums = std::accumulate(t.digit_sum.begin() + 1, t.digit_sum.begin() + 27, 0);
  // Every draw of the file has its sum in 21..280, so the 26 buckets together count each draw
  // once.
  EXPECT_EQ(sums, draws);

  // The chart's bonus message relies on this: indexes 0 to 35 carry no bonus number, 36 does.
  auto bonus_total = [&](std::size_t count) {
    // Takes the first count lines of the file as the range.
    const T first = ComputeStatistics(std::span(*lines).first(count));
    std::int32_t total = 0;
    for (int n = 1; n <= 49; ++n) total += first.number[n][T::kBonus];
    return total;
  };
  EXPECT_EQ(bonus_total(36), 0);
  EXPECT_EQ(bonus_total(37), 1);
}

TEST(StatisticsTest, ValuesAndAverageOfEachStatistic) {
  const std::vector<std::string> range = {Line({1, 2, 3, 4, 5, 6}, 7)};
  const T t = ComputeStatistics(range);
  struct Case {
    Statistic statistic;
    std::size_t count;
    std::size_t one_at;  // 0-based index of the single 1 among the first values
  };
  // The single 1 marks number 7 for the bonus, six low in row 7, three even in row 4, six external
  // in row 7, and the sum 21 in bucket 1.
  const Case cases[] = {
      {Statistic::kFrequency, 49, 0}, {Statistic::kBonus, 49, 6},   {Statistic::kLowHigh, 7, 6},
      {Statistic::kEvenOdd, 7, 3},    {Statistic::kExternal, 7, 6}, {Statistic::kDigitSum, 26, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(StatisticNames()[static_cast<std::size_t>(c.statistic)]);
    const auto values = StatisticValues(t, c.statistic);
    ASSERT_EQ(values.size(), c.count);
    EXPECT_EQ(values[c.one_at], 1);
    // The frequency values add up to the six numbers drawn; every other statistic adds up to the
    // single draw.
    EXPECT_EQ(std::accumulate(values.begin(), values.end(), 0),
              c.statistic == Statistic::kFrequency ? 6 : 1);
  }
  // Number 49 was not drawn, so its lag is the range size, 1.
  EXPECT_EQ(StatisticValues(t, Statistic::kLag)[48], 1);
  T averages;
  averages.number[T::kAverageRow] = {0, 11, 12, 13};
  averages.split[T::kSplitAverageRow] = {0, 21, 22, 23};
  averages.digit_sum[T::kDigitSumAverage] = 31;
  averages.superzahl[T::kSuperzahlAverage] = 41;
  // In the enum's order, the averages come from columns 1 to 3 of the number table's average row,
  // columns 1 to 3 of the split table's average row, the digit-sum average and the Superzahl
  // average.
  const int expected[] = {11, 12, 13, 21, 22, 23, 31, 41};
  for (int s = 0; s < kStatisticCount; ++s)
    EXPECT_EQ(StatisticAverage(averages, static_cast<Statistic>(s)), expected[s]) << s;
}

// Only an "S" and a digit from 04.05.2013 on names a Superzahl; a Zusatzzahl, a user's "00", an "S"
// before that date or a damaged field count for no digit.
TEST(StatisticsTest, SuperzahlCountsEachDigitOfTheRange) {
  struct Case {
    const char* name;
    std::vector<std::string> range;
    std::array<std::int32_t, 10> counts;
    std::int32_t average;
    // Counted among the draws with a Superzahl only.
    std::array<std::int32_t, 10> lags;
    std::int32_t average_lag;
  };
  const std::string s6 = "04.05.2013  11 12 13 14 15 16 / S6";
  const std::string s0 = "08.05.2013  01 02 03 04 05 06 / S0";
  const std::string s9 = "11.05.2013  21 22 23 24 25 26 / S9";
  const std::string zeros = "15.05.2013  31 32 33 34 35 36 / 00";
  const std::string bonus = "27.04.2013  01 02 03 04 05 06 / 07";
  const std::string too_early = "27.04.2013  01 02 03 04 05 06 / S5";
  const std::string damaged = "18.05.2013  01 02 03 04 05 06 / SX";
  // Ten draws: the newest Superzahl draw is S6, so 6 has lag 0; S9 has one S6 after it, lag 1; the
  // last S0 has five newer Superzahl draws, lag 5; the seven unseen digits take the count of such
  // draws, 10. That makes 76 / 10 = 7 as the average lag and 10 / 10 = 1 as the count average.
  // Nineteen draws give 146 / 10 = 14 and 19 / 10 = 1.
  const Case cases[] = {
      {"no draws", {}, {}, 0, {}, 0},
      {"Zusatzzahl, 00, early and damaged S", {bonus, zeros, too_early, damaged}, {}, 0, {}, 0},
      {"one S6 among the others",
       {bonus, s6, zeros, zeros},
       {0, 0, 0, 0, 0, 0, 1, 0, 0, 0},
       0,
       {1, 1, 1, 1, 1, 1, 0, 1, 1, 1},
       0},
      {"ten draws average one",
       {s6, s6, s6, s0, s0, s9, s9, s9, s9, s6, zeros},
       {2, 0, 0, 0, 0, 0, 4, 0, 0, 4},
       1,
       {5, 10, 10, 10, 10, 10, 0, 10, 10, 1},
       7},
      {"nineteen draws truncate to one",
       {s6, s6, s6, s6, s6, s6, s6, s6, s6, s6, s0, s0, s0, s0, s0, s9, s9, s9, s9},
       {5, 0, 0, 0, 0, 0, 10, 0, 0, 4},
       1,
       {4, 19, 19, 19, 19, 19, 9, 19, 19, 0},
       14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const T t = ComputeStatistics(c.range);
    const std::vector<std::int32_t> values = StatisticValues(t, Statistic::kSuperzahl);
    EXPECT_EQ(values, std::vector<std::int32_t>(c.counts.begin(), c.counts.end()));
    EXPECT_EQ(StatisticAverage(t, Statistic::kSuperzahl), c.average);
    // The lag entries sit at indexes 1 to 10, one for each digit 0 to 9.
    EXPECT_EQ(std::vector<std::int32_t>(t.superzahl_lag.begin() + 1, t.superzahl_lag.begin() + 11),
              std::vector<std::int32_t>(c.lags.begin(), c.lags.end()));
    EXPECT_EQ(t.superzahl_lag[T::kSuperzahlAverage], c.average_lag);
  }
  // The other tables do not see the mark.
  const std::vector<std::string> with_mark = {s6};
  std::vector<std::string> without_mark = {s6};
  // Offset 32 is where "S6" starts: ten date characters, two spaces, six two-digit fields each
  // followed by a space, then "/ ".
  without_mark[0].replace(32, 2, "00");
  T expected = ComputeStatistics(without_mark);
  expected.superzahl[7] = 1;
  // Digit 6 sits at index 7; the last entry is the average lag, 9 / 10 = 0.
  expected.superzahl_lag = {0, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 0};
  EXPECT_EQ(ComputeStatistics(with_mark), expected);
}

TEST(StatisticsTest, SuperzahlOverTheSaturdayHistory) {
  auto lines = ReadDrawFile(std::string(ZALVERO_SHIPPED_DATA) + "/Samstag.txt");
  ASSERT_TRUE(lines);
  const T t = ComputeStatistics(*lines);
  // Counted with grep over the file.
  const std::vector<std::int32_t> expected = {72, 72, 67, 73, 53, 68, 68, 87, 64, 66};
  EXPECT_EQ(StatisticValues(t, Statistic::kSuperzahl), expected);
  // The ten counts sum to 690, so the average is 690 / 10 = 69.
  EXPECT_EQ(StatisticAverage(t, Statistic::kSuperzahl), 69);
}

}  // namespace
}  // namespace zalvero
