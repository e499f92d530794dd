/*
 * Tests two helpers of the draw list: where the default range starts for a file of a given count
 * and a wanted number of newest draws, and the two-letter lower-case prefix of a file name.
 */
#include "main/data/DrawList.h"

#include <gtest/gtest.h>

namespace zalvero {
namespace {

TEST(DrawListTest, DefaultRangeHoldsTheNewestDrawsOrTheWholeFile) {
  const struct {
    int count;
    std::int64_t newest;
    int start;
  } cases[] = {
      {100, 10, 90}, {100, 98, 2}, {100, 99, 0}, {100, 0, 0}, {100, 100, 0},
      {100, 500, 0}, {1, 1, 0},    {0, 0, 0},    {0, 5, 0},   {3693, 9'000'000'000LL, 0},
  };
  // Wanting 10 of 100 starts at 90, and 98 starts at 2. Wanting 0, 99 or more than the file holds
  // starts at 0. The 9 000 000 000 case wants more draws than an int holds.
  for (const auto& c : cases)
    EXPECT_EQ(DefaultRangeStart(c.count, c.newest), c.start) << c.count << " / " << c.newest;
}

TEST(DrawListTest, FilePrefixIsTheFirstTwoLettersInLowerCase) {
  EXPECT_EQ(FilePrefix("Samstag"), "sa");
  EXPECT_EQ(FilePrefix("Mittwoch"), "mi");
}

}  // namespace
}  // namespace zalvero
