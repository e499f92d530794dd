/*
 * Checks that dates parse only in the dotted form, that adding days carries over month and year
 * ends and leap days, and that one date formats three ways for file names and headings.
 */
#include "common/Date.h"

#include <gtest/gtest.h>

namespace zalvero {
namespace {

TEST(DateTest, AddingAWeekRollsOverMonthsAndYears) {
  struct Case {
    const char* from;
    const char* to;
  } cases[] = {
      {"07.05.2011", "14.05.2011"},
      {"27.12.2011", "03.01.2012"},
      {"26.02.2024", "04.03.2024"},  // leap year
      {"26.02.2023", "05.03.2023"},
  };
  for (const auto& c : cases) {
    const auto date = ParseDate(c.from);
    ASSERT_TRUE(date) << c.from;
    EXPECT_EQ(FormatDotted(AddDays(*date, 7)), c.to) << c.from;
  }
}

// Each text is refused for a different reason: a day the month lacks, single-digit fields, month
// 13, letters, a two-digit year, and the empty string.
TEST(DateTest, OnlyRealDatesInTheDottedFormParse) {
  for (const char* bad : {"31.02.2024", "1.1.2024", "01.13.2024", "ab.cd.efgh", "01.01.24", ""})
    EXPECT_FALSE(ParseDate(bad)) << bad;
}

TEST(DateTest, FormsOfFileNamesAndHeadings) {
  // Date is built as day, month, year, as the dotted form shows.
  const Date date{11, 12, 2024};
  EXPECT_EQ(FormatDotted(date), "11.12.2024");
  EXPECT_EQ(FormatDashed(date), "11-12-2024");
  EXPECT_EQ(FormatIsoDashed(date), "2024-12-11");
}

}  // namespace
}  // namespace zalvero
