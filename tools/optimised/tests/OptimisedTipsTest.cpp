/*
 * Checks the pure tip functions with seeded Random instances, so every case can be repeated. A
 * pick order must hold 48 distinct numbers in 1..49 and leave out a chosen number, and by chance
 * it leaves out different numbers. Base tips are its consecutive groups of six, sorted. Widening
 * to 64 rows joins the lower half of one base tip with the upper half of another.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tools/optimised/OptimisedTips.h"

namespace zalvero {
namespace {

// 1..48 with each group of six written backwards, so that sorting shows.
PickOrder CountingOrder() {
  PickOrder order{};
  // Position k gets 6*(k/6) + 6 - k%6: k = 0..5 give 6 down to 1, k = 6 gives 12.
  for (int k = 0; k < kPickedNumbers; ++k) order[std::size_t(k)] = 6 * (k / 6) + 6 - k % 6;
  return order;
}

// Four choices, 50 seeds each; a set of size 48 proves the numbers are distinct, and 0 stands for
// leaving out by chance.
TEST(OptimisedTipsTest, PickOrderTakesFortyEightDistinctNumbersAndLeavesOutTheChosenOne) {
  const struct {
    const char* name;
    int left_out;
  } cases[] = {{"by chance", 0}, {"17 chosen", 17}, {"1 chosen", 1}, {"49 chosen", 49}};
  for (const auto& c : cases) {
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
      Random random(seed);
      const PickOrder order = MakePickOrder(random, c.left_out);
      const std::set<int> numbers(order.begin(), order.end());
      ASSERT_EQ(numbers.size(), 48u) << c.name;
      EXPECT_GE(*numbers.begin(), 1) << c.name;
      EXPECT_LE(*numbers.rbegin(), 49) << c.name;
      if (c.left_out != 0) {
        EXPECT_FALSE(numbers.contains(c.left_out)) << c.name;
      }
    }
  }
}

// Over 200 seeds, chance must leave out more than 40 different numbers, so the missing number is
// not fixed.
TEST(OptimisedTipsTest, ChanceLeavesOutDifferentNumbers) {
  std::set<int> missing;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    Random random(seed);
    const PickOrder order = MakePickOrder(random, 0);
    const std::set<int> numbers(order.begin(), order.end());
    for (int n = 1; n <= 49; ++n)
      if (!numbers.contains(n)) missing.insert(n);
  }
  EXPECT_GT(missing.size(), 40u);
}

TEST(OptimisedTipsTest, BaseTipsAreTheGroupsOfSixSorted) {
  const BaseTips base = MakeBaseTips(CountingOrder());
  const std::vector<Tip> tips(base.begin(), base.end());
  const std::vector<std::string> lines = TipLines(tips);
  // The first group in the counting order is 6 down to 1, so reading "01 ... 06" shows that each
  // tip was sorted.
  EXPECT_EQ(lines.front(), "01 02 03 04 05 06");
  EXPECT_EQ(lines[1], "07 08 09 10 11 12");
  EXPECT_EQ(lines.back(), "43 44 45 46 47 48");
  for (const Tip& tip : base) EXPECT_TRUE(std::is_sorted(tip.numbers.begin(), tip.numbers.end()));
}

TEST(OptimisedTipsTest, WideningJoinsLowerAndUpperHalves) {
  const BaseTips base = MakeBaseTips(CountingOrder());
  const std::vector<std::string> rows = TipLines(WidenTo64(base));
  ASSERT_EQ(rows.size(), 64u);
  const struct {
    const char* name;
    int i, j;
    const char* row;
  } cases[] = {
      {"i = j is the base tip", 1, 1, "01 02 03 04 05 06"},
      {"lower of 1, upper of 2", 1, 2, "01 02 03 10 11 12"},
      {"lower of 2, upper of 1, sorted", 2, 1, "04 05 06 07 08 09"},
      {"lower of 8, upper of 3", 8, 3, "16 17 18 43 44 45"},
      {"the last row", 8, 8, "43 44 45 46 47 48"},
  };
  // Row (i-1)*8 + j-1 takes the lower three numbers of base tip i and the upper three of base tip
  // j; with i = 2 and j = 1 the union 04..09 comes out sorted.
  for (const auto& c : cases)
    EXPECT_EQ(rows[std::size_t((c.i - 1) * 8 + c.j - 1)], c.row) << c.name;
}

TEST(OptimisedTipsTest, WideningOfRandomTipsUsesEveryNumberEightTimesInDistinctRows) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    Random random(seed);
    const BaseTips base = MakeBaseTips(MakePickOrder(random, 0));
    const std::vector<Tip> rows = WidenTo64(base);
    std::set<std::string> distinct;
    std::map<int, int> uses;
    for (const Tip& row : rows) {
      distinct.insert(WriteTipLine(row));
      EXPECT_EQ(row.Numbers().Count(), 6);
      for (int n : row.numbers) ++uses[n];
    }
    EXPECT_EQ(distinct.size(), 64u);
    EXPECT_EQ(uses.size(), 48u);
    for (const auto& [n, count] : uses) EXPECT_EQ(count, 8) << n;
    // Rows t*9 are the cases i = j, which reproduce the base tips unchanged.
    for (int t = 0; t < kBaseTipCount; ++t)
      EXPECT_EQ(rows[std::size_t(t * 9)], base[std::size_t(t)]);
  }
}

}  // namespace
}  // namespace zalvero
