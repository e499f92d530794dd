/*
 * Checks the compiled-in guarantee systems directly: their listed rows, an exhaustive coverage
 * count over all draws, and that random relabelling keeps both the row form and the guarantee.
 * CheckCoverage walks every possible draw on each call, and the row-dropping test alone calls it
 * twenty times.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "common/Tip.h"
#include "tools/guarantee/CoverageCheck.h"
#include "tools/guarantee/GuaranteeSystems.h"

namespace zalvero {
namespace {

// Turns tip texts into number sets for CheckCoverage.
std::vector<NumberSet> Sets(const std::vector<std::string>& rows) {
  std::vector<NumberSet> sets;
  for (const auto& row : rows) sets.push_back(ReadTipLine(row).Numbers());
  return sets;
}

TEST(GuaranteeTest, SystemsHoldTheirRowsAsListed) {
  const struct {
    const GuaranteeSystem& system;
    const char* entry;
    std::size_t rows;
    const char* first;
    const char* last;
  } cases[] = {
      {TwoMatchSystem(), "2er Garantie (19)", 19, "01 04 05 06 07 08", "41 44 45 46 47 49"},
      {ThreeMatchSystem(), "3er Garantie (163)", 163, "01 02 03 04 05 06", "35 37 39 40 44 45"},
  };
  for (const auto& c : cases) {
    EXPECT_STREQ(c.system.entry, c.entry);
    ASSERT_EQ(c.system.rows.size(), c.rows) << c.entry;
    EXPECT_EQ(c.system.rows.front(), c.first) << c.entry;
    EXPECT_EQ(c.system.rows.back(), c.last) << c.entry;
    NumberSet used;
    for (const auto& row : c.system.rows) {
      const NumberSet numbers = ReadTipLine(row).Numbers();
      EXPECT_EQ(numbers.Count(), 6) << row;
      EXPECT_EQ(WriteTipLine(numbers), row) << "ascending, two digits: " << row;
      // Unites the bits of all rows; a count of 49 proves every number appears in some row.
      used = NumberSet::FromBits(used.Bits() | numbers.Bits());
    }
    EXPECT_EQ(used.Count(), 49) << c.entry;
  }
  EXPECT_STREQ(
      ThreeMatchSystem().description,
      "Tippsystem für 49 Zahlen in 163 Tippreihen - bei jeder Ziehung ist mindestens ein 3er "
      "garantiert.");
}

TEST(GuaranteeTest, CoverageCheckCountsTheDrawsNoRowReaches) {
  // Take one row of 1..6: C(43,6) = 6,096,454 draws avoid it entirely, 6 × C(43,5) share exactly
  // one number, and 15 × C(43,4) share exactly two. Each higher threshold adds the next band of
  // draws.
  const std::vector<NumberSet> one_row = Sets({"01 02 03 04 05 06"});
  const struct {
    const char* name;
    std::vector<NumberSet> rows;
    int matches;
    std::uint64_t uncovered;
  } cases[] = {
      {"no rows reach nothing", {}, 2, kPossibleDraws},
      {"one row, one match: draws from the other 43", one_row, 1, 6'096'454},
      {"one row, two matches: and those sharing one", one_row, 2, 6'096'454 + 6 * 962'598},
      {"one row, three matches: and those sharing two", one_row, 3,
       6'096'454 + 6 * 962'598 + 15 * 123'410},
      {"one row, six matches: all but itself", one_row, 6, kPossibleDraws - 1},
  };
  for (const auto& c : cases) {
    const CoverageReport report = CheckCoverage(c.rows, c.matches);
    EXPECT_EQ(report.draws, kPossibleDraws) << c.name;
    EXPECT_EQ(report.uncovered, c.uncovered) << c.name;
  }
}

TEST(GuaranteeTest, EveryDrawMatchesTwoNumbersOfTheNineteenRowsAndEachRowIsNeeded) {
  const std::vector<NumberSet> rows = Sets(TwoMatchSystem().rows);
  const CoverageReport report = CheckCoverage(rows, 2);
  EXPECT_EQ(report.draws, kPossibleDraws);
  EXPECT_EQ(report.uncovered, 0u);
  // Dropping any single row must leave at least one draw uncovered, so none of the 19 rows is
  // redundant.
  for (std::size_t dropped = 0; dropped < rows.size(); ++dropped) {
    std::vector<NumberSet> fewer = rows;
    fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(dropped));
    EXPECT_GT(CheckCoverage(fewer, 2).uncovered, 0u) << "without row " << dropped + 1;
  }
}

TEST(GuaranteeTest, EveryDrawMatchesThreeNumbersOfTheHundredSixtyThreeRows) {
  const CoverageReport report = CheckCoverage(Sets(ThreeMatchSystem().rows), 3);
  EXPECT_EQ(report.draws, kPossibleDraws);
  EXPECT_EQ(report.uncovered, 0u);
}

TEST(GuaranteeTest, NumberMapsArePermutationsAndDiffer) {
  std::set<NumberMap> maps;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    Random random(seed);
    const NumberMap map = MakeNumberMap(random);
    // Forty-nine distinct values with smallest 1 and largest 49 can only be exactly 1..49.
    const std::set<int> values(map.begin() + 1, map.end());
    EXPECT_EQ(values.size(), 49u);
    EXPECT_EQ(*values.begin(), 1);
    EXPECT_EQ(*values.rbegin(), 49);
    maps.insert(map);
  }
  // Twenty seeds must give twenty different maps.
  EXPECT_EQ(maps.size(), 20u);
}

TEST(GuaranteeTest, RelabelledRowsAreSortedAndKeepTheGuarantee) {
  NumberMap mirror{};
  // The mirror map sends n to 50 - n, so 01 04 05 06 07 08 becomes 49 46 45 44 43 42, which sorts
  // to the expected first row.
  for (int n = 1; n <= 49; ++n) mirror[static_cast<std::size_t>(n)] = 50 - n;
  const std::vector<std::string> rows = RelabelRows(TwoMatchSystem().rows, mirror);
  ASSERT_EQ(rows.size(), 19u);
  EXPECT_EQ(rows.front(), "42 43 44 45 46 49");  // from 01 04 05 06 07 08
  EXPECT_EQ(CheckCoverage(Sets(rows), 2).uncovered, 0u);

  // A random map over the 163 rows must still yield six distinct ascending numbers per row.
  Random random(7);
  for (const auto& row : RelabelRows(ThreeMatchSystem().rows, MakeNumberMap(random)))
    EXPECT_EQ(WriteTipLine(ReadTipLine(row).Numbers()), row) << "six distinct numbers, ascending";
}

}  // namespace
}  // namespace zalvero
